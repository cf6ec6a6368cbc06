/*
 * Grows a tree stage by stage, then cycles through bearing and shedding apples. Hits, neighbouring
 * matches and automatic growth all end in TakeDamage, which either raises currentHP through SetHP
 * or starts CollectApple. Reaching the last stage, and later the count of moves, leads to
 * SpawnApple, directly or through PrepareToSpawnApple, which lets the stable-board event and a
 * delay race each other. The flags hasApple and isCollectingApple keep overlapping coroutines from
 * hanging or collecting an apple twice.
 */
#include "features/objects/fruit_tree/FruitTreeTile.h"

#include <optional>

#include "board/goals/AbstractLoseCondition.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "features/objects/fruit_tree/FruitTreeFlyToObjective.h"

REGISTER_TYPE(FruitTreeTile, NormalTile);

namespace {

const SoundRow fruitTreeGrowSound{FruitTreeTile::OnFruitTreeTileGrow, PooledSound{.id = "fruit_tree_grow"}};
const SoundRow fruitTreeShakeSound{FruitTreeTile::OnFruitTreeTileShake, PooledSound{.id = "fruit_tree_shake"}};

constexpr float stageChangeSeconds = 0.04f;
constexpr float appleAfterGrowthSeconds = 0.25f;

}  // namespace

void FruitTreeTile::Describe(TypeBuilder<FruitTreeTile>& type) {
    type.Field("maxHP", &FruitTreeTile::maxHP)
        .Field("treeGrowsAutomaticallyAfterFirstHit", &FruitTreeTile::treeGrowsAutomaticallyAfterFirstHit)
        .Field("appleGrowthTime", &FruitTreeTile::appleGrowthTime)
        .Field("spawnAppleDelay", &FruitTreeTile::spawnAppleDelay)
        .Field("idleShakeIntervalMin", &FruitTreeTile::idleShakeIntervalMin)
        .Field("idleShakeIntervalMax", &FruitTreeTile::idleShakeIntervalMax)
        .Field("appleTemplate", &FruitTreeTile::appleTemplate)
        .Field("appleOffset", &FruitTreeTile::appleOffset)
        .Field("appleCollectedShakeDuration", &FruitTreeTile::appleCollectedShakeDuration)
        .Field("appleCollectedShakeAmplitude", &FruitTreeTile::appleCollectedShakeAmplitude)
        .Field("appleCollectedShakePeriod", &FruitTreeTile::appleCollectedShakePeriod)
        .Field("appleCollectedShakeDelta", &FruitTreeTile::appleCollectedShakeDelta)
        .Field("treeStages", &FruitTreeTile::treeStages)
        .Field("treeStageAnimators", &FruitTreeTile::treeStageAnimators);
}

void FruitTreeTile::OnWake() {
    NormalTile::OnWake();
    neighbourListener = GetComponent<NeighbourMatchesListener>();
    if (neighbourListener) {
        neighbourListener->OnNeighborTileDestroy.Subscribe(this, &FruitTreeTile::HandleOnNeighborTileDestroy);
    }
}

void FruitTreeTile::InitComponent() {
    NormalTile::InitComponent();
    // The level's limit is in place only once the board is built.
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // The flag prevents a second subscription if InitComponent runs again, and OnDestroy reads it
    // to undo only what was done.
    if (!isListeningToMoves && logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Subscribe(this, &FruitTreeTile::HandleOnNewMove);
        isListeningToMoves = true;
    }
    UpdateTreeStageTransform(currentHP);
    StartRoutine(IdleShake());
}

void FruitTreeTile::OnDestroy() {
    if (neighbourListener) {
        neighbourListener->OnNeighborTileDestroy.Unsubscribe(this, &FruitTreeTile::HandleOnNeighborTileDestroy);
    }
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (isListeningToMoves && logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &FruitTreeTile::HandleOnNewMove);
    }
    // An apple may still be pending when the tree goes, and this static event outlives the tree.
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &FruitTreeTile::SpawnApple);
    NormalTile::OnDestroy();
}

Ref<Animator> FruitTreeTile::StageAnimator(int stage) const {
    return stage >= 0 && stage < std::ssize(treeStageAnimators) ? treeStageAnimators[stage] : nullptr;
}

void FruitTreeTile::UpdateTreeStageTransform(int stage) {
    if (stage < 0) stage = currentHP;
    // Only the entry whose index equals the stage is shown, so a tree with maxHP 3 uses entries 0
    // to 3, one more than its hit points.
    for (int index = 0; index < std::ssize(treeStages); ++index) {
        if (treeStages[index]) treeStages[index]->SetActive(index == stage);
    }
}

Routine FruitTreeTile::IdleShake() {
    while (IsAlive()) {
        co_await Seconds{Random::Range(idleShakeIntervalMin, idleShakeIntervalMax)};
        // Looked up after the wait, because the tree may have grown in the meantime. A fully grown
        // tree no longer shakes by itself; only its apple moves.
        const Ref<Animator> stage = StageAnimator(currentHP);
        if (currentHP < maxHP && stage && stage->Object().IsActive() && stage->IsEnabled()) {
            stage->SetTrigger("Shake");
        }
        if (appleTransform && appleAnimator) appleAnimator->SetTrigger(Random::Range(0, 2) == 0 ? "Shine" : "Shake");
    }
}

void FruitTreeTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                                NormalTile& tile) {
    // A neighbour that goes without having been matched does no damage.
    if (tile.IsAlive() && tile.IsMatched()) TakeDamage();
}

bool FruitTreeTile::PreDestroy() {
    TakeDamage();
    return false;
}

// The base version is not called, so a direct destroy is just one more hit and the tree keeps its
// cell.
void FruitTreeTile::TileDestroy(bool /*useEffect*/) { TakeDamage(); }

void FruitTreeTile::TakeDamage() {
    // With maxHP 3, three hits take currentHP from 0 to 3, and a later one sheds the apple if it
    // hangs there. Hits during a collection are dropped.
    if (currentHP < maxHP) {
        SetHP(currentHP + 1);
    } else if (hasApple && !isCollectingApple) {
        StartRoutine(CollectApple());
    }
}

void FruitTreeTile::SetHP(int value) {
    if (currentHP >= maxHP) return;
    // The value changes at once while the visuals follow in Grow, so two quick hits both count.
    currentHP = value;
    StartRoutine(Grow());
    RaiseOnFruitTreeTileGrow();
}

Routine FruitTreeTile::Grow() {
    // SetHP has already raised currentHP, so the stage being left is one below it. After the wait
    // currentHP is read again, and a second hit within that time shows the later stage.
    if (const Ref<Animator> before = StageAnimator(currentHP - 1)) before->SetTrigger("End");
    co_await Seconds{stageChangeSeconds};
    UpdateTreeStageTransform(currentHP);
    if (const Ref<Animator> now = StageAnimator(currentHP)) now->SetTrigger("Begin");
    if (currentHP < maxHP) co_return;

    // Two overlapping runs can both get here with a full tree; the hasApple check in SpawnApple
    // still leaves a single apple.
    co_await Seconds{appleAfterGrowthSeconds};
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->IsBoardStable()) {
        SpawnApple();
    } else {
        PrepareToSpawnApple();
    }
}

void FruitTreeTile::HandleOnNewMove() {
    // An untouched tree, at 0, waits for its first hit. Growth comes before the apple check and
    // takes effect immediately, so the move that completes the tree is also counted by GrowApple.
    if (treeGrowsAutomaticallyAfterFirstHit && currentHP > 0 && currentHP < maxHP) TakeDamage();
    if (currentHP == maxHP && !hasApple) GrowApple();
}

void FruitTreeTile::GrowApple() {
    if (currentHP < maxHP || hasApple) return;
    ++movesSinceLastAppleCollected;
    // With appleGrowthTime 3, the counter that CollectApple resets to 0 reaches 3 on the third
    // move. Because the test is not for equality, further moves ask again as long as no apple has
    // appeared.
    if (movesSinceLastAppleCollected >= appleGrowthTime) PrepareToSpawnApple();
}

void FruitTreeTile::PrepareToSpawnApple() {
    // Removing the handler first keeps repeated requests from stacking up subscriptions.
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &FruitTreeTile::SpawnApple);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &FruitTreeTile::SpawnApple);
    StartRoutine(TrySpawnAppleWithDelay());
}

Routine FruitTreeTile::TrySpawnAppleWithDelay() {
    co_await Seconds{spawnAppleDelay};
    if (!hasApple) SpawnApple();
}

void FruitTreeTile::SpawnApple() {
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &FruitTreeTile::SpawnApple);
    // Whichever of the stable board and the delay comes second finds the apple there already.
    if (hasApple || !appleTemplate) return;
    appleTransform = Instantiate(appleTemplate, Placement{.position = WorldPosition() + appleOffset});
    if (const Ref<SceneObject> move = appleTransform->FindChild("v290_fruitTree_apple_Move")) {
        if (const Ref<SceneObject> apple = move->FindChild("v290_fruitTree_apple")) apple->SetLocalScale(Vec3{0});
    }
    appleAnimator = appleTransform->GetComponentInChildren<Animator>();
    if (appleAnimator) appleAnimator->SetTrigger("Grow");
    RaiseOnFruitTreeTileGrow();
    hasApple = true;
    // Hits have to reach the tree again, since UpdateIsDestructible may have turned them away
    // after the previous apple.
    isDestructible = true;
}

Routine FruitTreeTile::CollectApple() {
    isCollectingApple = true;
    // The turn must not end with the apple still on the tree, or the level could end before it is counted.
    std::optional<BoardHold> hold{std::in_place};
    ShakeTree();
    // hasApple stays true through this wait, so no new apple can be hung, and isCollectingApple
    // keeps another hit from starting a second collection.
    co_await Seconds{appleCollectedShakePeriod};

    hasApple = false;
    movesSinceLastAppleCollected = 0;
    // From here the flyer owns the apple's fate and destroys it on arrival. The tree drops both
    // references so that it no longer shakes or animates an apple in flight.
    if (appleTransform) appleTransform->AddComponent<FruitTreeFlyToObjective>();
    appleTransform = nullptr;
    appleAnimator = nullptr;
    UpdateIsDestructible();
    isCollectingApple = false;
}

void FruitTreeTile::UpdateIsDestructible() {
    // No apple hangs here now: until the next, a grown tree lets every hit pass.
    isDestructible = !(currentHP == maxHP || treeGrowsAutomaticallyAfterFirstHit);
}

void FruitTreeTile::ShakeTree() {
    const auto shake = [this](const Ref<SceneObject>& target, Vec3 from) {
        if (!target) return;
        Tween::On(target, appleCollectedShakeDuration)
            .LocalPosition(from + Vec3{appleCollectedShakeDelta, 0, 0})
            .Shake(appleCollectedShakeAmplitude, appleCollectedShakePeriod);
    };
    // The model's shake is based on its stored rest position, not its present one, so repeated
    // shakes do not add up to a drift.
    shake(tileModelTransform, tileModelLocalPos);
    if (appleTransform) shake(appleTransform, appleTransform->LocalPosition());
    RaiseOnFruitTreeTileShake();
}

bool FruitTreeTile::Freeze() {
    if (IsDestroying()) return false;
    // True while a hit can still achieve something: any stage below maxHP, or a full tree with an
    // apple. No damage is dealt here.
    return !(currentHP == maxHP && !hasApple);
}
