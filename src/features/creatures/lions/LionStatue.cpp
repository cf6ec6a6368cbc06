/*
 * Places a statue on the board by its top left cell, tells which cells it covers, and plays the
 * animation that shows it has been found. Width and height are the shared state: the cover test
 * and the look both follow from them, so a change of size has to be followed by a visual update,
 * as a rotation does.
 */
#include "features/creatures/lions/LionStatue.h"

#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(LionStatue, Component);

void LionStatue::Describe(TypeBuilder<LionStatue>& type) {
    type.Field("width", &LionStatue::width)
        .Field("height", &LionStatue::height)
        .Field("destroyTimer", &LionStatue::destroyTimer)
        .Field("outAnimationTime", &LionStatue::outAnimationTime)
        .Field("outAnimationScale", &LionStatue::outAnimationScale)
        .Field("sortingLayerName", &LionStatue::sortingLayerName)
        .Field("sortingLayerOrder", &LionStatue::sortingLayerOrder);
}

void LionStatue::SetBoardPosition(BoardCoord position) {
    boardPosition = position;
    Object().SetLocalPosition(Match3BoardRenderer::CellPosition(position));
}

void LionStatue::Rotate() {
    std::swap(width, height);
    UpdateVisual();
}

// A statue 2 wide and 1 high with its corner at row 3, column 4 covers columns 4 and 5 of that
// row.
bool LionStatue::IsOver(BoardCoord cell) const { return (cell - boardPosition).IsValid(width, height); }

Routine LionStatue::ShowFound() {
    for (const Ref<Renderer>& part : visual->GetComponentsInChildren<Renderer>()) {
        part->Object().SetLayer(Layers::Named("BoardTile"));
        part->sortingLayer = sortingLayerName;
        part->sortingOrder = sortingLayerOrder;
    }
    SceneObject& look = visual->Object();
    const Vec3 scale = look.LocalScale();
    const float half = destroyTimer / 2;
    Tween::On(this, half).PositionAxis(2, 0);
    Tween::On(look, half).LocalScale(scale * outAnimationScale).Then(half).LocalScale(scale).Eased(Ease::OutBounce);
    Tween::On(look, half / 2).LocalRotation(FromEuler(look.LocalEulerAngles() * Vec3(1, 1, 0)));
    Tween::On(look, outAnimationTime).Alpha(0);
    // The tweens above run side by side during this wait. With a destroyTimer of 2 the statue
    // grows for one second and bounces back to its size in the next.
    co_await Seconds{destroyTimer};

    const AssetRef<Material> material = visual->OwnMaterial();
    // The callback holds its own reference to the material for as long as the tween runs.
    Tween::On(look, outAnimationTime).LocalScale(0).Value(1, 0, [material](float alpha) {
        material->SetFloat("_Alpha", alpha);
    });
    co_await Seconds{outAnimationTime};
}

void LionStatue::UpdateVisual() {
    SceneObject& look = visual->Object();
    // The model is upright when taller than wide; any other shape, a square included, is turned by
    // -90 degrees.
    look.SetLocalEulerAngles({Vec2(look.LocalEulerAngles()), width < height ? 0 : -90});
    // Moves the look from the corner cell's centre to the rectangle's: 2 by 1 gives (0.5, 0), and
    // 1 by 2 gives (0, -0.5), as rows run downwards.
    look.SetLocalPosition({Vec2(width - 1, 1 - height) * 0.5f, look.LocalPosition().z});
}
