/*
 * Matches scoops that are hit with the cones on the board and plays the effects that go with it.
 * Cones enter the shared manager's list when they report in, and leave it when completed or when
 * their reference has gone dead. A scoop that is hit asks FindConeForCollectedScoop, which scores
 * the cones, draws one fitting slot and hands the scoop to that cone. The weights settled in
 * OnWake feed every colour draw, so OnWake has to run before the first one.
 */
#include "features/objects/ice_cream/IceCreamManager.h"

#include <numeric>

#include "board/goals/WinConditionList.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "features/objects/ice_cream/IceCreamConeTile.h"
#include "features/objects/ice_cream/IceCreamScoopTile.h"
#include "features/objects/ice_cream/WinDestroyTilesIceCream.h"

REGISTER_TYPE(IceCreamManager, Component);

namespace {

constexpr int wholeWeight = 100;
constexpr float iceCreamEffectSeconds = 3;
/// Worse than any cone that wants the colour.
constexpr float unwantedScore = 5;

}  // namespace

void IceCreamManager::Describe(TypeBuilder<IceCreamManager>& type) {
    type.Field("coneScoopsProbabilities", &IceCreamManager::coneScoopsProbabilities)
        .Field("scoopCollectedEffect", &IceCreamManager::scoopCollectedEffect)
        .Field("scoopDestroyedEffect", &IceCreamManager::scoopDestroyedEffect)
        .Field("coneCompletedEffect", &IceCreamManager::coneCompletedEffect);
}

// OnWake is what fills the static reference, so after either way of making a manager it is
// instance that is read, not the object just made. A manager made bare has no effects set, which
// is why each use of an effect is guarded.
Ref<IceCreamManager> IceCreamManager::Instance() {
    if (instance) return instance;
    if (const Ref<SceneObject> shipped = Resources::Load<SceneObject>("Game/Prefabs/IceCreamManager")) {
        Instantiate(shipped);
    }
    if (!instance) SceneObject::Create("IceCreamManager")->AddComponent<IceCreamManager>();
    return instance;
}

void IceCreamManager::OnWake() {
    if (!instance) instance = Ref<IceCreamManager>(*this);
    cones.clear();
    if (coneScoopsProbabilities.empty()) {
        // Integer division drops a remainder, and the first colour receives it: with 3 types each
        // gets 100 / 3 = 33, the sum is 99, and the weights end as 34, 33, 33.
        coneScoopsProbabilities.assign(IceCreamScoopTile::numScoopTypes,
                                       wholeWeight / IceCreamScoopTile::numScoopTypes);
        coneScoopsProbabilities.front() +=
            wholeWeight - std::accumulate(coneScoopsProbabilities.begin(), coneScoopsProbabilities.end(), 0);
    }
}

void IceCreamManager::OnDestroy() {
    // A second manager that goes away must not clear the reference to the one in use.
    if (instance == this) instance = nullptr;
}

void IceCreamManager::OnConeSpawned(IceCreamConeTile& cone) {
    // A cone listed twice would have its slots counted twice in the draw, so a repeated report is
    // dropped.
    if (std::ranges::find(cones, Ref<IceCreamConeTile>(cone)) == cones.end()) cones.emplace_back(cone);
}

void IceCreamManager::OnConeCompleted(IceCreamConeTile& cone) {
    const Vec3 offset{-Match3BoardRenderer::horizTileDistance, -2 * Match3BoardRenderer::vertTileDistance, 0};
    if (coneCompletedEffect) StartRoutine(SpawnEffect(cone.WorldPosition() + offset, coneCompletedEffect, 0));
    std::erase(cones, Ref<IceCreamConeTile>(cone));
}

TileColorType IceCreamManager::GetRandomConeScoopType() const {
    // The roll is taken against the real sum, so weights set by hand need not add up to 100.
    const int total = std::accumulate(coneScoopsProbabilities.begin(), coneScoopsProbabilities.end(), 0);
    const int roll = Random::Range(0, total);
    int sum = 0;
    for (size_t i = 0; i < coneScoopsProbabilities.size(); ++i) {
        sum += coneScoopsProbabilities[i];
        // With weights 34, 33, 33 a roll of 33 gives value 1 and a roll of 34 gives value 2. A
        // weight of 0 never wins, because it does not lift the sum past the roll.
        if (sum > roll) return static_cast<TileColorType>(i + 1);
    }
    Log::Warning("[IceCreamManager] GetRandomConeScoopColor: we should have already chosen a type");
    return TileColorType::Red;
}

float IceCreamManager::CalculateCandidateScore(const IceCreamConeTile& cone, TileColorType color) const {
    const auto slots = cone.Slots();
    // Lower is better: a cone that wants the colour scores its number of open slots, so the cone
    // nearest to completion comes first.
    if (std::ranges::none_of(slots, [&](const auto& slot) { return slot.second == color; })) return unwantedScore;
    return static_cast<float>(cone.NumOpenSlots());
}

bool IceCreamManager::FindConeForCollectedScoop(IceCreamScoopTile& scoop) {
    const TileColorType color = scoop.RecipeColor();
    // Dead references have to go first, since the loops below dereference every entry.
    std::erase_if(cones, [](const Ref<IceCreamConeTile>& cone) { return !cone; });
    float best = unwantedScore;
    for (const Ref<IceCreamConeTile>& cone : cones) best = std::min(best, CalculateCandidateScore(*cone, color));
    std::vector<Ref<IceCreamConeTile>> candidates;
    int count = 0;
    for (const Ref<IceCreamConeTile>& cone : cones) {
        // If no cone wants the colour, best stays at unwantedScore and all cones pass here, but
        // count stays 0 and no slot matches below, so the scoop ends as destroyed.
        if (CalculateCandidateScore(*cone, color) != best) continue;
        candidates.push_back(cone);
        count += static_cast<int>(
            std::ranges::count_if(cone->Slots(), [&](const auto& slot) { return slot.second == color; }));
    }
    // The draw is over matching slots, not cones: of two tied cones with one and two fitting
    // slots, the second is picked two times in three.
    const int pick = count == 0 ? 0 : Random::Range(0, count);
    int seen = 0;
    for (const Ref<IceCreamConeTile>& cone : candidates) {
        const auto slots = cone->Slots();
        for (size_t index = 0; index < slots.size(); ++index) {
            if (slots[index].second != color) continue;
            if (seen++ != pick) continue;
            const float flight = cone->CollectScoop(scoop, slots[index].first, static_cast<int>(index));
            if (scoopCollectedEffect) {
                StartRoutine(SpawnEffect(cone->WorldPosition() + slots[index].first, scoopCollectedEffect, flight));
            }
            return true;
        }
    }
    if (scoopDestroyedEffect) StartRoutine(SpawnEffect(scoop.WorldPosition(), scoopDestroyedEffect, 0));
    return false;
}

void IceCreamManager::TryRespawnCone(IceCreamConeTile& previousTile) {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    const Ref<WinDestroyTilesIceCream> goal =
        logic && logic->winConditions ? logic->winConditions->Get<WinDestroyTilesIceCream>() : nullptr;
    if (!goal || goal->GetObjectivesLeft() < 1 || !previousTile.bottomBoardPiece) return;
    const Ref<IceCreamConeTile> cone = Match3BoardRenderer::Instance()
                                           ->SpawnSpecificTileAt(previousTile.bottomBoardPiece->BoardPosition(),
                                                                 TileSpawnType::IceCreamConeTile, TileColorType::None)
                                           .As<IceCreamConeTile>();
    if (!cone) return;
    // The limits are copied before InitScoops runs, so the new cone has its predecessor's range by
    // then.
    cone->minNumScoops = previousTile.minNumScoops;
    cone->maxNumScoops = previousTile.maxNumScoops;
    cone->InitScoops(true);
}

// The parameters are taken by value because the routine outlives the call that started it while it
// waits.
Routine IceCreamManager::SpawnEffect(Vec3 position, Ref<SceneObject> effect, float delay) {
    if (delay > 0) co_await Seconds{delay};
    if (!effect) co_return;
    Instantiate(effect, Placement{.position = position})->DestroyAfter(iceCreamEffectSeconds);
}
