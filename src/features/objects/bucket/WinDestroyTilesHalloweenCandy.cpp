/*
 * Counts destroyed buckets towards the goal and keeps candy coming in for them. Events drive it: a
 * destroyed bucket raises the count and checks for a win, while drop tiles being set up or dropped
 * move a running tally. A new move, or a tile that has dropped, compares that tally plus the
 * queued candy with the cap and may put one more candy on the immediate spawn list.
 */
#include "features/objects/bucket/WinDestroyTilesHalloweenCandy.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/objects/bucket/BucketTile.h"
#include "features/objects/bucket/CandyTile.h"

REGISTER_TYPE(WinDestroyTilesHalloweenCandy, FeatureGoal);

namespace {

// The first argument is the number of buckets, the second the cap on candy: 3 and 5 ask for three
// buckets with at most five candies on the board and queued.
Ref<AbstractWinCondition> CreateWinDestroyTilesHalloweenCandy(SceneObject& object, const LevelData& /*level*/,
                                                              const Token& token) {
    const Ref<WinDestroyTilesHalloweenCandy> goal =
        FeatureGoal::AddTo<WinDestroyTilesHalloweenCandy>(object, TileSpawnType::BucketTile, token.Int(0));
    goal->maxCandyOnBoard = token.Int(1);
    return goal;
}

const GrammarEntry bucketGoal{GoalRow{.rank = 4,
                                      .words = {"Bowls("},
                                      .arguments = {Argument::Integer, Argument::Integer},
                                      .create = CreateWinDestroyTilesHalloweenCandy}};

}  // namespace

void WinDestroyTilesHalloweenCandy::OnStart() {
    // The tile events are static and outlive the goal, so each subscription made here needs its
    // match in OnDestroy.
    BucketTile::OnBucketDestroyed.Subscribe(this, &WinDestroyTilesHalloweenCandy::HandleOnBucketDestroyed);
    DropTile::OnDropTileDropped.Subscribe(this, &WinDestroyTilesHalloweenCandy::HandleOnDropTileDropped);
    DropTile::OnDropTileInit.Subscribe(this, &WinDestroyTilesHalloweenCandy::HandleOnDropTileInit);
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Subscribe(this, &WinDestroyTilesHalloweenCandy::HandleOnNewMove);
    }
    FeatureGoal::OnStart();
}

void WinDestroyTilesHalloweenCandy::OnDestroy() {
    BucketTile::OnBucketDestroyed.Unsubscribe(this, &WinDestroyTilesHalloweenCandy::HandleOnBucketDestroyed);
    DropTile::OnDropTileDropped.Unsubscribe(this, &WinDestroyTilesHalloweenCandy::HandleOnDropTileDropped);
    DropTile::OnDropTileInit.Unsubscribe(this, &WinDestroyTilesHalloweenCandy::HandleOnDropTileInit);
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &WinDestroyTilesHalloweenCandy::HandleOnNewMove);
    }
    FeatureGoal::OnDestroy();
}

void WinDestroyTilesHalloweenCandy::HandleOnBucketDestroyed(BucketTile& bucket) {
    ++destroyTiles.front().current;
    RaiseOnStatusChanged(bucket.WorldPosition(), nullptr, 0);
    CheckWin();
}

void WinDestroyTilesHalloweenCandy::HandleOnDropTileDropped(DropTile& /*sender*/) {
    // Lowered before the check, so that the freed place counts: with a cap of 5, five on the board
    // and none queued, 4 < 5 lets a replacement in at once.
    --numCandyOnBoard;
    HandleOnNewMove();
}

void WinDestroyTilesHalloweenCandy::HandleOnNewMove() {
    const Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    // Queued candy is not in the tally yet; without it, moves made while one waits would queue
    // past the cap. One call adds at most one, so a wider gap closes over several calls.
    const int queued = logic.NumInImmediateSpawnList(TileSpawnType::CandyTile);
    if (queued + numCandyOnBoard < maxCandyOnBoard && !logic.IsGameOver()) AddToImmediateSpawnList();
}

void WinDestroyTilesHalloweenCandy::AddToImmediateSpawnList() {
    const TileColorType color = Random::Pick(CandyTile::candyColors);
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(RuleEntry(TileSpawnType::CandyTile, color));
}

FeatureGoal::Labels WinDestroyTilesHalloweenCandy::GetLabels() const {
    return {.thumbnail = "tile_cauldron",
            .objectiveKey = "WIN_OBJECTIVE_SOUP_POTS",
            .loseReasonKey = "LOSE_OBJECTIVE_SOUP_POTS",
            .levelType = "Halloween Bucket"};
}
