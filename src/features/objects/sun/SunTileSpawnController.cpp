/*
 * Keeps a running count of suns from their created and destroyed events, and at each new move may
 * queue one more on the board logic's immediate spawn list. A row of the level text makes the
 * controller and gives it its limit and its chance. One instance holds the place: a later one
 * destroys itself on waking.
 */
#include "features/objects/sun/SunTileSpawnController.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/objects/sun/SunTile.h"

REGISTER_TYPE(SunTileSpawnController, Component);

namespace {

void CreateSunTileSpawnController(BoardBuild& /*build*/, const Token& token) {
    const Ref<SunTileSpawnController> controller =
        Match3BoardRenderer::SpawnSpecialController<SunTileSpawnController>();
    if (!controller) return;
    controller->maxNrOnBoard = token.Int(0);
    controller->spawnProbability = token.Int(1);
}

const GrammarEntry sunTileSpawnControllerRow{ControllerRow{.name = "SunTileSpawnController",
                                                           .arguments = {Argument::Integer, Argument::Integer},
                                                           .tiles = {TileSpawnType::SunTile},
                                                           .create = CreateSunTileSpawnController}};

}  // namespace

void SunTileSpawnController::Describe(TypeBuilder<SunTileSpawnController>& type) {
    type.Field("maxNrOnBoard", &SunTileSpawnController::maxNrOnBoard)
        .Field("spawnProbability", &SunTileSpawnController::spawnProbability);
}

void SunTileSpawnController::OnWake() {
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    SunTile::OnSunTileCreated.Subscribe(this, &SunTileSpawnController::OnSunCreated);
    SunTile::OnSunTileDestroyed.Subscribe(this, &SunTileSpawnController::OnSunDestroyed);
}

void SunTileSpawnController::OnStart() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->loseConditions) {
        // The draw hangs on the move event of the lose conditions; without them no sun is queued
        // from here.
        logic->loseConditions->OnNewMove.Subscribe(this, &SunTileSpawnController::OnNewMove);
    }
}

void SunTileSpawnController::OnDestroy() {
    // A duplicate that destroyed itself on waking stops here, so that it does not clear the
    // instance that came first.
    if (instance != this) return;
    instance = nullptr;
    SunTile::OnSunTileCreated.Unsubscribe(this, &SunTileSpawnController::OnSunCreated);
    SunTile::OnSunTileDestroyed.Unsubscribe(this, &SunTileSpawnController::OnSunDestroyed);
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &SunTileSpawnController::OnNewMove);
    }
}

void SunTileSpawnController::OnNewMove() {
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    // Queued suns are not in the running count yet. With a limit of 3, two counted and one queued
    // make 3, so nothing is added.
    const int queued = logic.NumInImmediateSpawnList(TileSpawnType::SunTile);
    if (numberofSunTilesAll + static_cast<float>(queued) >= static_cast<float>(maxNrOnBoard) || logic.IsGameOver()) {
        return;
    }
    // The comparison is strict: a probability of 50 accepts the draws 0 to 49, and a probability
    // of 0 accepts none.
    if (Random::Range(0, 101) < spawnProbability) {
        logic.AddToImmediateSpawnList(RuleEntry(TileSpawnType::SunTile, TileColorType::None));
    }
}
