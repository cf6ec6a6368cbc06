/*
 * Keeps the material and visibility of a cell's back model in step with its layer count. Changes
 * of the count go through SetNumLayers, which clamps the value and calls
 * RaiseNumLayersChangedEvent if it differs from the old one. A rise updates the look before the
 * events go out; a loss raises the events first and then shows itself. OnWake has to load the
 * materials before InitComponent can choose one.
 */
#include "board/grid/LayeredBoardPiece.h"

#include "board/level_text/LevelGrammar.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(LayeredBoardPiece, Match3BoardPiece);

namespace {

const GrammarEntry frostCell{
    CellKindRow{.kind = 1, .templateName = "LayeredBoardPiece", .setUp = LayeredBoardPiece::SetUpLayers}};

}  // namespace

void LayeredBoardPiece::Describe(TypeBuilder<LayeredBoardPiece>& type) {
    type.Field("boardPieceType", &LayeredBoardPiece::boardPieceType)
        .Field("numLayers", &LayeredBoardPiece::numLayers)
        .Field("resourcePath", &LayeredBoardPiece::resourcePath)
        .Field("materialArraySize", &LayeredBoardPiece::materialArraySize)
        .Field("backModel", &LayeredBoardPiece::backModel)
        .Field("backModelOffsetZ", &LayeredBoardPiece::backModelOffsetZ)
        .Field("modelDestructionDelay", &LayeredBoardPiece::modelDestructionDelay)
        .Method("OnAnimationFinished", &LayeredBoardPiece::OnAnimationFinished);
}

void LayeredBoardPiece::SetUpLayers(Match3BoardPiece& piece, const LayoutCell& cell) {
    // The cast to a reference throws std::bad_cast if the template made another kind of cell.
    dynamic_cast<LayeredBoardPiece&>(piece).SetNumLayers(cell.value.Layers());
}

void LayeredBoardPiece::OnWake() {
    Match3BoardPiece::OnWake();
    InitMaterialArray();
    const Ref<BoxCollider> volume = Object().AddComponent<BoxCollider>();
    volume->isTrigger = true;
    volume->SetCenter({0, 0, 0.5f});
    Object().SetLayer(Layers::Named("BoardPiece"));
    AwakeBackModel();
}

void LayeredBoardPiece::InitComponent(Match3BoardRenderer& renderer) {
    Match3BoardPiece::InitComponent(renderer);
    InitBackModel();
    if (numLayers > 0) {
        // Materials are indexed from zero, so three layers show material 2.
        frostTextureIndex = numLayers - 1;
        UpdateBackModelMaterial(FrostTextureIndex());
    } else {
        SetStateOfPiece(false);
    }
    OnTileDestroyed.Subscribe(this, &LayeredBoardPiece::OnTileDestroyedAction);
}

void LayeredBoardPiece::ShowStartAnim() {
    Match3BoardPiece::ShowStartAnim();
    SetAnimatorTrigger("start");
}

void LayeredBoardPiece::OnTileDestroyedAction(Match3BoardPiece& /*sender*/, NormalTile& destroyedTile) {
    if (destroyedTile.RemovesCellLayer()) SetNumLayers(numLayers - 1);
}

void LayeredBoardPiece::SetNumLayers(int value) {
    // With a materialArraySize of 5, a request for 7 stores 5 and one for -1 stores 0. Losing a
    // layer at zero therefore changes nothing and raises no event.
    const int oldNumLayers = std::exchange(numLayers, Clamp(value, 0, materialArraySize));
    if (numLayers != oldNumLayers) RaiseNumLayersChangedEvent(oldNumLayers);
}

void LayeredBoardPiece::RaiseNumLayersChangedEvent(int oldNumLayers) {
    if (numLayers > oldNumLayers) {
        frostTextureIndex = numLayers - 1;
        UpdateBackModelMaterial(FrostTextureIndex());
        SetStateOfPiece(true);
        AnnounceNumLayers(oldNumLayers);
        return;
    }
    // The look that is being lost, whether or not a clip has kept count.
    frostTextureIndex = numLayers;
    AnnounceNumLayers(oldNumLayers);
    OnAnimationStarted();
}

void LayeredBoardPiece::AnnounceNumLayers(int oldNumLayers) {
    // Going from 3 to 1 gives 2, so the decrease is raised twice, with the count already at 1 both
    // times. Going from 2 to 5 gives -3: one increase, and the loop does not run.
    const int layersLost = oldNumLayers - numLayers;
    if (numLayers == 0) OnAllLayersDestroyed.Raise(*this);
    if (layersLost < 0) OnNumLayersIncreased.Raise(*this);
    for (int layer = 0; layer < layersLost; ++layer) OnNumLayersDecreased.Raise(*this);
}

void LayeredBoardPiece::OnAnimationStarted() {
    // While layers remain, the next material is shown at once; the loss of the last one plays the
    // clip and hides the model after a delay.
    if (numLayers > 0) {
        UpdateBackModelMaterial(numLayers - 1);
        return;
    }
    SetAnimatorTrigger("destroy");
    StartRoutine(DelayHideRenderer(modelDestructionDelay));
}

void LayeredBoardPiece::OnAnimationFinished() {
    // With no layers left this is -1, which FrostTextureIndex clamps to 0 before the material is
    // looked up.
    frostTextureIndex = numLayers - 1;
    UpdateBackModelMaterial(FrostTextureIndex());
}

Routine LayeredBoardPiece::DelayHideRenderer(float time) {
    co_await Seconds{time};
    // Layers may have been added during the wait, and then the model has to stay visible.
    if (numLayers == 0) SetStateOfPiece(false);
}

void LayeredBoardPiece::SetAnimatorTrigger(std::string_view triggerName) {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger(triggerName);
}

void LayeredBoardPiece::SetStateOfPiece(bool state) { backModel->SetEnabled(state); }

void LayeredBoardPiece::InitMaterialArray() {
    for (int index = 0; index < materialArraySize; ++index) {
        materialArray.push_back(
            QuillaryAssetBundleManager::Instance()->GetAsset<Material>(resourcePath + std::to_string(index)));
    }
}

void LayeredBoardPiece::AwakeBackModel() { backModel->Object().SetLayer(Layers::Named("BoardBackground")); }

void LayeredBoardPiece::InitBackModel() {
    SceneObject& model = backModel->Object();
    // The x and y of the template are kept; the depth alone is replaced.
    model.SetLocalPosition(Vec3(Vec2(model.LocalPosition()), backModelOffsetZ));
}

// An index outside the loaded materials throws std::out_of_range, so callers clamp it or derive it
// from a count above zero.
void LayeredBoardPiece::UpdateBackModelMaterial(int idx) { backModel->SetMaterial(materialArray.at(idx)); }
