/*
 * Runs the short life of a gift: it starts at no size, grows on its cell, flies to the goal and
 * then destroys itself. One routine does all of this under a board hold.
 */
#include "features/covers/strings/TileStringGift.h"

#include "board/turn/Holds.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "features/kit/TileFlight.h"

REGISTER_TYPE(TileStringGift, NormalTile);

void TileStringGift::Describe(TypeBuilder<TileStringGift>& type) {
    type.Field("objectiveLocation", &TileStringGift::objectiveLocation)
        .Field("flyToObjectiveSpeed", &TileStringGift::flyToObjectiveSpeed)
        .Field("modelMaterials", &TileStringGift::modelMaterials)
        .Field("modelMaterialIndex", &TileStringGift::modelMaterialIndex)
        .Field("cellFreedAfter", &TileStringGift::cellFreedAfter);
}

void TileStringGift::OnStart() {
    NormalTile::OnStart();
    // Kept before the scale goes to zero, since Appear grows the gift back to it.
    cachedScale = Object().LocalScale();
    Object().SetLocalScale(Vec3{0});
    SetIsMoving(true);
    // The index may exceed the list, so it is clamped: index 5 with three materials takes the
    // last.
    if (tileModelRenderer && !modelMaterials.empty()) {
        tileModelRenderer->SetMaterial(
            modelMaterials[Clamp(modelMaterialIndex, 0, int(std::ssize(modelMaterials)) - 1)]);
    }
    StartRoutine(Appear());
}

Routine TileStringGift::Appear() {
    const BoardHold hold;  // the turn waits for the gift to have flown, even if it dies on the way
    OnTileStringGiftCreated.Raise(*this);
    Tween::On(Object(), 0.5f).LocalScale(cachedScale).Eased(Ease::OutBounce);
    co_await Seconds{1.2f};
    co_await TileFlight::FlyOff(this, objectiveLocation, flyToObjectiveSpeed, cellFreedAfter);
    // Asks the base class, because this class's own PreDestroy always refuses.
    if (NormalTile::PreDestroy()) TileDestroy(false);
}
