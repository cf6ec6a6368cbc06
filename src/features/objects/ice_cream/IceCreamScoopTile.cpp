/*
 * Turns a hit on a scoop, or a match beside it, into a flight to a cone. Both ways lower the hit
 * points through SetHP, which raises the event and starts Collect; that asks the manager for a
 * cone, waits out the flight if there is one, and then destroys the tile. The destroy methods take
 * a hit while points remain and reach the base class only at 0.
 */
#include "features/objects/ice_cream/IceCreamScoopTile.h"

#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "features/objects/ice_cream/IceCreamManager.h"

REGISTER_TYPE(IceCreamScoopTile, NormalTile);

namespace {

const SoundRow iceCreamScoopHitSound{IceCreamScoopTile::OnIceCreamScoopTileDestroy,
                                     PooledSound{.id = "icecream_scoop_destroy", .randomPitch = true}};

}  // namespace

void IceCreamScoopTile::Describe(TypeBuilder<IceCreamScoopTile>& type) {
    type.Field("minFlightDuration", &IceCreamScoopTile::minFlightDuration)
        .Field("maxFlightDuration", &IceCreamScoopTile::maxFlightDuration)
        .Field("flyToObjectiveSpeed", &IceCreamScoopTile::flyToObjectiveSpeed)
        .Field("materialFrost", &IceCreamScoopTile::materialFrost);
}

void IceCreamScoopTile::OnWake() {
    NormalTile::OnWake();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &IceCreamScoopTile::HandleOnNeighborTileDestroy);
}

void IceCreamScoopTile::OnDestroy() {
    if (neighbourListener) {
        neighbourListener->OnNeighborTileDestroy.Unsubscribe(this, &IceCreamScoopTile::HandleOnNeighborTileDestroy);
    }
    NormalTile::OnDestroy();
}

void IceCreamScoopTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    // The colour must be saved before it is cleared below. The check keeps the saved one if this
    // runs again, when the tile's own colour is already None.
    if (recipeColor == TileColorType::None) recipeColor = TileColor();
    neighbourListener->ListenNeighborMatches(true);
    // It takes part in no run: only what is beside it, or a hit, sends it off.
    SetTileColor(TileColorType::None);
}

RuleEntry IceCreamScoopTile::DefaultRuleEntry() const {
    RuleEntry entry(TileSpawnType::IceCreamScoopTile, TileColor());
    entry.colorSelection = ColorSelectionMethod::ColorBased;
    entry.randomColor = false;
    return entry;
}

void IceCreamScoopTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                                    NormalTile& tile) {
    // A neighbour that goes for any reason other than a match does not count as a hit.
    if (tile.IsAlive() && tile.IsMatched()) SetHP(currentHP - 1);
}

bool IceCreamScoopTile::PreDestroy() {
    if (currentHP > 0) {
        SetHP(currentHP - 1);
        return false;
    }
    return NormalTile::PreDestroy();
}

void IceCreamScoopTile::TileDestroy(bool useEffect) {
    if (currentHP > 0) {
        SetHP(currentHP - 1);
        return;
    }
    // A collected scoop ends in its cone, so it goes without the destroy effect.
    NormalTile::TileDestroy(useEffect && !isCollected);
}

bool IceCreamScoopTile::Freeze() {
    if (IsDestroying()) return false;
    if (const Ref<SpriteRenderer> look = Look(); look && materialFrost) {
        // FlyToScoopSlot puts this sprite back when the scoop sets off.
        materialNormal = look->sprite;
        look->sprite = materialFrost;
    }
    return true;
}

void IceCreamScoopTile::SetHP(int value) {
    // Starting from 1, the first hit sets 0 and starts Collect; a further match beside the scoop
    // asks for -1 and stops here, so no second Collect begins.
    if (value < 0) return;
    currentHP = value;
    RaiseOnIceCreamScoopTileDestroy();
    StartRoutine(Collect());
}

Routine IceCreamScoopTile::Collect() {
    const Ref<IceCreamManager> manager = IceCreamManager::Instance();
    if (manager && manager->FindConeForCollectedScoop(*this)) {
        isCollected = true;
        LeaveCell();
        DisableTileLogic();
        // The flight uses the place and duration stored by SetConeSlotDestination, which therefore
        // has to be called before this point.
        FlyToScoopSlot();
        co_await Seconds{flightDuration};
    }
    // With no hit points left the ordinary destroy goes through.
    Destroy();
}

float IceCreamScoopTile::SetConeSlotDestination(Vec3 position) {
    scoopLocation = position;
    // With the default speed of 7.5 and limits of 0 and 1, a distance of 3 takes 0.4 seconds,
    // while 15 would take 2 and is cut to 1. The position must be in the scoop's local space, as
    // it is measured from LocalPosition and later tweened to.
    flightDuration = Clamp(glm::distance(LocalPosition(), scoopLocation) / flyToObjectiveSpeed, minFlightDuration,
                           maxFlightDuration);
    return flightDuration;
}

void IceCreamScoopTile::FlyToScoopSlot() {
    if (const Ref<SpriteRenderer> look = Look(); look && materialNormal) look->sprite = materialNormal;
    Tween::On(Ref<SceneObject>(Object()), flightDuration).LocalPosition(scoopLocation).Eased(Ease::InCirc);
}

Ref<SpriteRenderer> IceCreamScoopTile::Look() const {
    const Ref<SceneObject> model = Object().FindChild("Model");
    return model ? model->GetComponent<SpriteRenderer>() : nullptr;
}
