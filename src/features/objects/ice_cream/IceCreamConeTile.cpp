/*
 * Sets up a cone on two cells, hands its slots out to scoops and sends it off once every slot is
 * claimed. Attaching to the board claims the cells, picks the slot count and colours, and records
 * the wanted colours in a map keyed by each slot's local position. That map is the shared state:
 * collecting a scoop marks its entry, and the landing routine reads it to decide whether the cone
 * is complete. Completion frees the cells during the flight, lets the manager bring the next cone,
 * and only then allows the tile to be destroyed.
 */
#include "features/objects/ice_cream/IceCreamConeTile.h"

#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "features/objects/ice_cream/IceCreamManager.h"
#include "features/objects/ice_cream/IceCreamScoopTile.h"

REGISTER_TYPE(IceCreamConeTile, NormalTile);

namespace {

constexpr float iceCreamConeAppearOvershoot = 1.2f;
constexpr float iceCreamConeSettleSeconds = 0.2f;
constexpr float filledScale = 1.2f;
constexpr float iceCreamConeFlownScale = 0.2f;

}  // namespace

void IceCreamConeTile::Describe(TypeBuilder<IceCreamConeTile>& type) {
    type.Field("scaleUpDuration", &IceCreamConeTile::scaleUpDuration)
        .Field("minFlightDuration", &IceCreamConeTile::minFlightDuration)
        .Field("maxFlightDuration", &IceCreamConeTile::maxFlightDuration)
        .Field("delayBeforeFlyToObjective", &IceCreamConeTile::delayBeforeFlyToObjective)
        .Field("flyToObjectiveSpeed", &IceCreamConeTile::flyToObjectiveSpeed)
        .Field("respawnWaitPercentage", &IceCreamConeTile::respawnWaitPercentage)
        .Field("threeScoopsOffsets", &IceCreamConeTile::threeScoopsOffsets)
        .Field("fourScoopsOffsets", &IceCreamConeTile::fourScoopsOffsets)
        .Field("fiveScoopsOffsets", &IceCreamConeTile::fiveScoopsOffsets)
        .Field("minNumScoops", &IceCreamConeTile::minNumScoops)
        .Field("maxNumScoops", &IceCreamConeTile::maxNumScoops)
        .Field("scoopsOptions", &IceCreamConeTile::scoopsOptions)
        .Field("textures", &IceCreamConeTile::textures)
        .Field("coneTransform", &IceCreamConeTile::coneTransform)
        .Field("scoopsTransforms", &IceCreamConeTile::scoopsTransforms)
        .Field("scoopSlotsTypes", &IceCreamConeTile::scoopSlotsTypes)
        .Field("emptyScoopAlpha", &IceCreamConeTile::emptyScoopAlpha)
        .Field("objectiveLocation", &IceCreamConeTile::objectiveLocation);
}

void IceCreamConeTile::OnWake() {
    NormalTile::OnWake();
    // Stays false until the end of Complete, so PreDestroy and TileDestroy refuse every earlier
    // attempt.
    isDestructible = false;
}

RuleEntry IceCreamConeTile::DefaultRuleEntry() const {
    RuleEntry entry(TileSpawnType::IceCreamConeTile, TileColor());
    entry.colorSelection = ColorSelectionMethod::ColorBased;
    entry.randomColor = false;
    return entry;
}

void IceCreamConeTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    // Must come before InitScoops, which reads a row of this table. Rows run by slot count: 0 for
    // three scoops, 1 for four, 2 for five.
    scoopsOffsets = {threeScoopsOffsets, fourScoopsOffsets, fiveScoopsOffsets};
    IceCreamManager::Instance()->OnConeSpawned(*this);
    CreateAdditionalTiles();
    // False keeps slot colours that were already set on the object; only missing ones are drawn.
    InitScoops(false);
    StartRoutine(Appear());
}

void IceCreamConeTile::CreateAdditionalTiles() {
    bottomBoardPiece = BoardPiece();
    if (!bottomBoardPiece) return;
    topBoardPiece = bottomBoardPiece->Top();
    CreatePiece(topBoardPiece);
    // The lower cell remains the cone's own board piece; the upper one is merely covered.
    SetBoardPieceRef(bottomBoardPiece);
}

// Expects bottomBoardPiece to be set, as both branches use it. With no cell above, the footprint
// shrinks to the default one and covers the lower cell alone.
void IceCreamConeTile::CreatePiece(const Ref<Match3BoardPiece>& piece) {
    if (!piece) {
        Log::Error("[IceCreamConeTile] Need to exist a board piece");
        footprint = TileFootprint{};
        footprint.Occupy(*bottomBoardPiece);
        return;
    }
    // A cone that is on its way out keeps its flight.
    TileFootprint::TakeCell(*this, *piece);
    footprint.Occupy(*bottomBoardPiece);
}

void IceCreamConeTile::InitScoops(bool resetScoops) {
    // The offset tables and the template have places for three to five.
    minNumScoops = Clamp(minNumScoops, 3, mostScoops);
    maxNumScoops = Clamp(maxNumScoops, minNumScoops, mostScoops);
    numScoops = Random::Range(minNumScoops, maxNumScoops + 1);
    // The order matters: choosing clears the wanted map and fills the materials, adjusting uses
    // those materials and moves the slots, and populating keys the map by the final positions.
    ChooseScoopSlotsTypes(resetScoops);
    AdjustVerticalPositionsAccordingToNumScoops();
    PopulateNeededScoopTypes();
}

void IceCreamConeTile::ChooseScoopSlotsTypes(bool resetScoops) {
    if (resetScoops) scoopSlotsTypes.clear();
    neededScoopsTypes.clear();
    materials.assign(1, coneTransform ? coneTransform->GetComponent<SpriteRenderer>() : nullptr);
    // Draws a colour only where the list is too short: with two preset colours and four slots, the
    // manager is asked twice.
    for (int slot = 0; slot < numScoops; ++slot) {
        if (slot >= std::ssize(scoopSlotsTypes)) {
            scoopSlotsTypes.push_back(IceCreamManager::Instance()->GetRandomConeScoopType());
        }
        const Ref<SpriteRenderer> look = SlotLook(slot);
        if (look) {
            const bool isTop = slot == numScoops - 1;
            const size_t option = isTop ? static_cast<size_t>(scoopSlotsTypes.back()) : 0;
            if (option < scoopsOptions.size()) look->sprite = scoopsOptions[option];
        }
        // Pushed even when null, so that slot s is found at index s + 1, after the cone at 0.
        materials.push_back(look);
        SetSlotAlpha(slot, emptyScoopAlpha);
        if (slot < std::ssize(scoopsTransforms) && scoopsTransforms[slot]) scoopsTransforms[slot]->SetActive(true);
    }
    // Hides the places that this cone does not use, such as the last two when it has three scoops.
    for (int slot = numScoops; slot < std::ssize(scoopsTransforms); ++slot) {
        if (scoopsTransforms[slot]) scoopsTransforms[slot]->SetActive(false);
    }
}

void IceCreamConeTile::AdjustVerticalPositionsAccordingToNumScoops() {
    // Turns the slot count into a table row: 3, 4 and 5 give 0, 1 and 2.
    const int k = numScoops - 3;
    if (k < 0 || k >= 3) return;
    const auto textureOf = [this](TileColorType color) {
        // Index 0 belongs to the cone, so colour value 2 reads entry 3; past the end of the list
        // the sprite is empty.
        const size_t index = static_cast<size_t>(color) + 1;
        return index < textures.size() ? textures[index] : AssetRef<Sprite>{};
    };
    if (materials.front() && !textures.empty()) materials.front()->sprite = textures.front();
    // Below the top each slot shows the scoop of its colour; the top keeps its topping.
    for (int slot = 0; slot + 1 < numScoops; ++slot) {
        if (const Ref<SpriteRenderer> look = SlotLook(slot)) look->sprite = textureOf(scoopSlotsTypes[slot]);
    }
    if (coneTransform) {
        Vec3 place = coneTransform->LocalPosition();
        place.y = coneVerticalOffsets[k];
        coneTransform->SetLocalPosition(place);
    }
    for (int slot = 0; slot < numScoops && slot < std::ssize(scoopsTransforms); ++slot) {
        if (!scoopsTransforms[slot]) continue;
        Vec3 place = scoopsTransforms[slot]->LocalPosition();
        // Four scoops with the default offsets sit at 0.25, 0.563333, 0.876667 and 1.19. The row
        // needs a height for each slot in use.
        place.y = scoopsOffsets[k][slot];
        scoopsTransforms[slot]->SetLocalPosition(place);
    }
}

// Keys are exact coordinates, so moving a slot afterwards would leave its entry unreachable; fill
// the map again after any move.
void IceCreamConeTile::PopulateNeededScoopTypes() {
    for (int slot = 0; slot < numScoops && slot < std::ssize(scoopsTransforms); ++slot) {
        if (scoopsTransforms[slot])
            neededScoopsTypes[Key(scoopsTransforms[slot]->LocalPosition())] = scoopSlotsTypes[slot];
    }
}

std::vector<std::pair<Vec3, TileColorType>> IceCreamConeTile::Slots() const {
    std::vector<std::pair<Vec3, TileColorType>> slots;
    for (int slot = 0; slot < numScoops && slot < std::ssize(scoopsTransforms); ++slot) {
        if (!scoopsTransforms[slot]) continue;
        const Vec3 place = scoopsTransforms[slot]->LocalPosition();
        const auto found = neededScoopsTypes.find(Key(place));
        // A place with no entry is reported as `Count`, the same as one already claimed, so it
        // attracts no scoop.
        slots.emplace_back(place, found == neededScoopsTypes.end() ? TileColorType::Count : found->second);
    }
    return slots;
}

int IceCreamConeTile::NumOpenSlots() const {
    return static_cast<int>(
        std::ranges::count_if(neededScoopsTypes, [](const auto& slot) { return slot.second != TileColorType::Count; }));
}

// The position must be exactly one that Slots gave, because any other value adds a new entry and
// leaves the real slot open. Returns the scoop's flight time in seconds.
float IceCreamConeTile::CollectScoop(IceCreamScoopTile& scoop, Vec3 slotPosition, int scoopIndex) {
    // Marked at launch rather than on landing, so a second scoop is not sent to the same slot in
    // the meantime.
    neededScoopsTypes[Key(slotPosition)] = TileColorType::Count;
    const float seconds = scoop.SetConeSlotDestination(LocalPosition() + slotPosition);
    StartRoutine(FillSlot(scoopIndex, seconds));
    return seconds;
}

// Waits out the scoop's flight, then makes the slot opaque and lets it swell to 1.2 and shrink
// back to 1, each over 0.2 seconds.
Routine IceCreamConeTile::FillSlot(int slot, float seconds) {
    co_await Seconds{seconds};
    Sound::Post("icecream_cone_collect_sfx");
    SetSlotAlpha(slot, 1);
    const Ref<SceneObject> model = slot < std::ssize(scoopsTransforms) ? scoopsTransforms[slot] : nullptr;
    if (model) Tween::On(model, iceCreamConeSettleSeconds).LocalScale(filledScale).Eased(Ease::InCirc);
    const bool isFull =
        std::ranges::all_of(neededScoopsTypes, [](const auto& entry) { return entry.second == TileColorType::Count; });
    // The isFinished test keeps a later landing from completing the cone a second time.
    if (isFull && !isFinished) StartRoutine(Complete());
    co_await Seconds{iceCreamConeSettleSeconds};
    if (model) Tween::On(model, iceCreamConeSettleSeconds).LocalScale(1.0f).Eased(Ease::InCirc);
}

// Sees the cone from its last scoop to its removal; the flags set first mark it as leaving before
// any wait begins.
Routine IceCreamConeTile::Complete() {
    isFinished = true;
    SetIsDestroying(true);
    isFlyingToObjective = true;
    IceCreamManager::Instance()->OnConeCompleted(*this);
    AddScore();
    co_await Seconds{delayBeforeFlyToObjective};

    const float flight = FlyToObjective();
    Sound::Post("icecream_complete_sfx");
    // Splits the flight in two: at 90 percent of a one-second flight the next cone is asked for
    // after 0.9 seconds, and the last 0.1 is waited for below.
    co_await Seconds{flight * respawnWaitPercentage / 100};

    // Both cells and the footprint are let go before the manager is asked for a new cone, which
    // otherwise would find this one still in place.
    if (topBoardPiece) topBoardPiece->RemoveTile(*this);
    if (bottomBoardPiece) bottomBoardPiece->RemoveTile(*this);
    footprint.Release();
    DisableTileLogic();
    IceCreamManager::Instance()->TryRespawnCone(*this);
    co_await Seconds{flight * (1 - respawnWaitPercentage / 100)};

    RaiseOnIceCreamConeTileReachedObjective();
    SetIsDestroying(false);
    // Has to precede Destroy, as the destroy overrides turn the call away while this is false.
    isDestructible = true;
    Destroy();
}

float IceCreamConeTile::FlyToObjective() {
    return FlyToObjectiveBehavior::Launch(Object(), {objectiveLocation, flyToObjectiveSpeed, minFlightDuration,
                                                     maxFlightDuration, iceCreamConeFlownScale});
}

// Grows from nothing past full size to 1.2, then settles at 1; with the default duration this
// takes 0.7 seconds.
Routine IceCreamConeTile::Appear() {
    Object().SetLocalScale(Vec3{0});
    Tween::On(Ref<SceneObject>(Object()), scaleUpDuration).LocalScale(iceCreamConeAppearOvershoot).Eased(Ease::InCirc);
    co_await Seconds{scaleUpDuration};
    Tween::On(Ref<SceneObject>(Object()), iceCreamConeSettleSeconds).LocalScale(1.0f).Eased(Ease::InCirc);
}

bool IceCreamConeTile::PreDestroy() {
    if (!isFinished || !isDestructible) return false;
    return NormalTile::PreDestroy();
}

// Ignores the caller's choice of effect and passes false to the base class.
void IceCreamConeTile::TileDestroy(bool /*useEffect*/) {
    if (!isFinished || !isDestructible) return;
    footprint.Release();
    NormalTile::TileDestroy(false);
}

Routine IceCreamConeTile::ApplyTotalDestroyAndFlyToObjective(Ref<AbstractWinCondition> /*goal*/,
                                                             bool /*destroyObject*/) {
    // Completes the cone even with slots still open, and returns only when its flight is over. For
    // one already finished it returns at once, without waiting for the flight.
    if (!isFinished) co_await Complete();
}

// Gives null for a slot out of range, a missing transform or one without a renderer, so callers
// test the result.
Ref<SpriteRenderer> IceCreamConeTile::SlotLook(int slot) const {
    if (slot < 0 || slot >= std::ssize(scoopsTransforms) || !scoopsTransforms[slot]) return nullptr;
    return scoopsTransforms[slot]->GetComponent<SpriteRenderer>();
}

void IceCreamConeTile::SetSlotAlpha(int slot, float alpha) {
    if (const Ref<SpriteRenderer> look = SlotLook(slot)) {
        // Changes the alpha alone and keeps the rest of the tint.
        Color tint = look->Tint();
        tint.a = alpha;
        look->SetTint(tint);
    }
}
