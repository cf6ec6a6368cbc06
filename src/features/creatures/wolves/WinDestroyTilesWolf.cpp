/*
 * Reads the wolf goal from the level text and works out how many wolves the board should still
 * receive. The first batch is made when the game starts; after that, each wolf created or starting
 * to go makes RequestWolves write a new number into WolfController, which creates the wolves on
 * its own turn.
 */
#include "features/creatures/wolves/WinDestroyTilesWolf.h"

#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/creatures/wolves/WolfController.h"
#include "features/creatures/wolves/WolfTile.h"

REGISTER_TYPE(WinDestroyTilesWolf, FeatureGoal);

namespace {

// Wolves(number, most on the board), then optionally whether they stand on cells and whether the goal brings them in.
Ref<AbstractWinCondition> CreateWinDestroyTilesWolf(SceneObject& object, const LevelData& /*level*/,
                                                    const Token& token) {
    const auto goal = FeatureGoal::AddTo<WinDestroyTilesWolf>(object, TileSpawnType::WolfTile, token.Int(0));
    goal->maxWolvesOnBoard = token.Int(1);
    // The two flags are optional, and each keeps its default of true if the level leaves it out.
    // The second can be given only after the first.
    if (token.Count() > 2) goal->isNormalWolf = token.Bool(2);
    if (token.Count() > 3) goal->autoCreateWolves = token.Bool(3);
    return goal;
}

const GrammarEntry wolfGoal{GoalRow{.rank = 42,
                                    .words = {"Wolves("},
                                    .arguments = {Argument::Count, Argument::Count},
                                    .repeatedArguments = {Argument::Boolean},
                                    .create = CreateWinDestroyTilesWolf}};

}  // namespace

void WinDestroyTilesWolf::Describe(TypeBuilder<WinDestroyTilesWolf>& type) {
    type.Field("isNormalWolf", &WinDestroyTilesWolf::isNormalWolf)
        .Field("maxWolvesOnBoard", &WinDestroyTilesWolf::maxWolvesOnBoard)
        .Field("autoCreateWolves", &WinDestroyTilesWolf::autoCreateWolves);
}

void WinDestroyTilesWolf::OnWake() {
    FeatureGoal::OnWake();
    WolfTile::OnWolfTileCreated.Subscribe(this, &WinDestroyTilesWolf::OnWolfCreated);
    WolfTile::OnWolfTileBeginDestroy.Subscribe(this, &WinDestroyTilesWolf::OnWolfBeginDestroy);
}

void WinDestroyTilesWolf::OnStart() {
    FeatureGoal::OnStart();
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &WinDestroyTilesWolf::OnStartGame);
}

void WinDestroyTilesWolf::OnDestroy() {
    WolfTile::OnWolfTileCreated.Unsubscribe(this, &WinDestroyTilesWolf::OnWolfCreated);
    WolfTile::OnWolfTileBeginDestroy.Unsubscribe(this, &WinDestroyTilesWolf::OnWolfBeginDestroy);
    FeatureGoal::OnDestroy();
}

void WinDestroyTilesWolf::OnStartGame() {
    // Unsubscribes at once, so that the number still to destroy is set up a single time.
    Match3BoardGameLogic::OnStartGame.Unsubscribe(this, &WinDestroyTilesWolf::OnStartGame);
    // Set before any wolf is made, because RequestWolves reads it when a wolf reports its
    // creation.
    numWolfTilesToDestroy = destroyTiles.empty() ? 0 : destroyTiles.front().number;
    // This setting is static and so shared by all wolves; it has to be in place before the first
    // are created.
    WolfTile::isNormalWolf = isNormalWolf;
    if (!autoCreateWolves) return;
    // The cap of the wolf goal found in the list is used for the first batch, and this goal's own
    // only if none is found.
    const Ref<WinDestroyTilesWolf> first = Match3BoardGameLogic::Instance()->winConditions->Get<WinDestroyTilesWolf>();
    WolfTile::CreateWolves(first ? first->maxWolvesOnBoard : maxWolvesOnBoard);
}

void WinDestroyTilesWolf::OnWolfCreated(WolfTile& /*wolf*/) { RequestWolves(); }

void WinDestroyTilesWolf::OnWolfBeginDestroy(WolfTile& /*wolf*/) {
    --numWolfTilesToDestroy;
    RequestWolves();
}

void WinDestroyTilesWolf::RequestWolves() {
    const Ref<WolfController> controller = WolfController::Instance();
    if (!controller) return;
    const int onBoard = static_cast<int>(controller->allWolves.size());
    // The number replaces the earlier request, so repeated calls do not add up. With a cap of 3, 1
    // wolf on the board and 2 still to destroy, it is the lesser of 2 and 1, so 1. It can fall
    // below zero when more wolves are out than are needed, and the controller then creates none.
    controller->noOfWolfTilesToCreate =
        onBoard >= maxWolvesOnBoard ? 0 : std::min(maxWolvesOnBoard - onBoard, numWolfTilesToDestroy - onBoard);
}

FeatureGoal::Labels WinDestroyTilesWolf::GetLabels() const {
    return {.thumbnail = "tile_wolf",
            .objectiveKey = "WIN_OBJECTIVE_WOLVES",
            .loseReasonKey = "LOSE_OBJECTIVE_WOLVES",
            .levelType = "Wolf"};
}
