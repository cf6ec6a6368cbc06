/*
 * Keeps at most one live instance of each effect, made from its template on demand by `Provide`,
 * and hands it from item to item by changing its parent. While the plane is shown it is a child of
 * the edited item and so moves with it. Hiding it brings it back under this object, where it waits
 * for the next item.
 */
#include "rooms/editor/PlacementEffects.h"

#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "rooms/editor/PlacementGeometry.h"
#include "rooms/items/PlaceableBuildingV2.h"

REGISTER_TYPE(PlacementEffects, Component);

namespace {

void Play(SceneObject& effect, SceneObject& parent, Vec3 position, std::string_view trigger) {
    // The parent is set first: the local pose is what the change keeps, so a world position set
    // before it would be lost.
    effect.SetParent(parent, Keep::LocalPose);
    effect.SetPosition(position);
    effect.GetComponentInChildren<Animator>()->SetTrigger(trigger);
}

}  // namespace

void PlacementEffects::Describe(TypeBuilder<PlacementEffects>& type) {
    type.Field("itemPlacementVFXStr", &PlacementEffects::itemPlacementVFXStr)
        .Field("characterPlacementVFXStr", &PlacementEffects::characterPlacementVFXStr)
        .Field("placementPlaneVFXStr", &PlacementEffects::placementPlaneVFXStr);
}

// An effect goes with the item that it was last played on, so it may have to be made again.
bool PlacementEffects::Provide(Ref<SceneObject>& effect, const std::string& templateName) {
    if (effect) return true;
    // A failed lookup leaves `effect` empty, so the next call asks for the template again.
    const Ref<SceneObject> original = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(templateName);
    if (original) effect = Instantiate(original, Ref(Object()));
    return static_cast<bool>(effect);
}

void PlacementEffects::ShowPlacementPlane(PlaceableBuildingV2& item) {
    if (!Provide(placementPlaneVFX, placementPlaneVFXStr)) return;
    UpdatePlacementPlane(item);
    placementPlaneVFX->SetActive(true);
}

// Dereferences the plane, so `Provide` must have succeeded before this is called.
void PlacementEffects::UpdatePlacementPlane(PlaceableBuildingV2& item) {
    SceneObject& plane = *placementPlaneVFX;
    const Vec3 size = item.hitCollider->Size();
    plane.SetParent(item.Object(), Keep::LocalPose);
    if (item.OnlyWalls()) {
        const Vec3 toWall = PlacementGeometry::GetHalfSizeOnNormalProjection(item.Size(), item.Object().Forward());
        plane.SetPosition(item.Center() + toWall);
        // The quarter turn lays the plane's own y axis along the item's depth, which is why y and
        // z change places in the scale: a size of (2, 3, 0.5) becomes (2, 0.5, 3).
        plane.SetLocalEulerAngles({-90, 0, 0});
        plane.SetLocalScale({size.x, size.z, size.y});
    } else {
        const Vec3 middle = item.hitCollider->Center();
        plane.SetLocalPosition({middle.x, 0, middle.z});
        plane.SetLocalRotation(noRotation);
        plane.SetLocalScale(size);
    }
}

void PlacementEffects::HidePlacementPlane() {
    if (!placementPlaneVFX) return;
    placementPlaneVFX->SetParent(Object(), Keep::LocalPose);
    placementPlaneVFX->SetActive(false);
}

void PlacementEffects::ColorPlacementPlane(bool isLegal) {
    if (!placementPlaneVFX) return;
    // Inactive objects are searched too, so the plane can be coloured while it is hidden.
    const Ref<Renderer> renderer = placementPlaneVFX->GetComponentInChildren<Renderer>(Search::IncludeInactive);
    renderer->OwnMaterial()->SetColor("_Color", isLegal ? Colors::green : Colors::red);
}

void PlacementEffects::PlayItemEffect(PlaceableBuildingV2& item) {
    if (!Provide(itemPlacementVFX, itemPlacementVFXStr)) return;
    if (item.OnlyCeiling()) {
        // At the underside of the hanging item: a centre at y 3 and a height of 1 give y 2.5.
        Play(*itemPlacementVFX, item.Object(), item.Center() + Axis::down * (item.Size().y / 2), "PlayCeiling");
    } else {
        Play(*itemPlacementVFX, item.Object(), item.Center(), item.IsAgainstWall() ? "PlayWall" : "Play");
    }
}

void PlacementEffects::PlayCharacterEffect(PlaceableBuildingV2& character) {
    if (!Provide(characterPlacementVFX, characterPlacementVFXStr)) return;
    Play(*characterPlacementVFX, character.Object(), character.Object().Position(), "Play");
}
