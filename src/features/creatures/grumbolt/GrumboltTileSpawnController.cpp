/*
 * Keeps a running count of the Grumbolts on the board through the tile's static init and destroyed
 * events, and uses it at each new move to decide whether one more is asked for. The level's token
 * sets the cap and the snow limits, which have to be in place before the start step copies them to
 * the effect object. When a Grumbolt is destroyed without having been dropped, the snowfall
 * routine is started on that effect, and the spawn check is run again.
 */
#include "features/creatures/grumbolt/GrumboltTileSpawnController.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "features/creatures/grumbolt/GrumboltEffect.h"
#include "features/creatures/grumbolt/GrumboltTile.h"
#include "features/creatures/grumbolt/WinDestroyTilesGrumbolt.h"
#include "features/kit/CappedQueue.h"

REGISTER_TYPE(GrumboltTileSpawnController, Component);

namespace {

// The colour is None to match the tile itself, which ignores any colour it is given.
const RuleEntry grumboltEntry{TileSpawnType::GrumboltTile, TileColorType::None};

// GrumboltTileSpawnController(most on the board[, least snow a column, most snow a column, most snow a fall])
void CreateGrumboltTileSpawnController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<GrumboltTileSpawnController>();
    // Only the cap is required. A number left out keeps the default of its field, so (2, 1) gives
    // a cap of 2 and at least 1 snow a column, with 5 and 10 left for the other two limits.
    controller->maxNumOnBoard = token.Int(0);
    if (token.Count() > 1) controller->minSnowPerColumn = token.Int(1);
    if (token.Count() > 2) controller->maxSnowPerColumn = token.Int(2);
    if (token.Count() > 3) controller->maxSnowPerEffect = token.Int(3);
    controller->grumboltEffectPrefab = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("GrumboltEffect");
}

void ValidateGrumboltTileSpawnController(const LevelData& /*level*/, const Token& token) {
    if (token.Count() > 4) throw LevelFormatError("GrumboltTileSpawnController takes at most four numbers");
    // Equal limits pass: (2, 4, 4) is accepted, while (2, 5, 4) throws.
    if (token.Count() > 2 && token.Int(1) > token.Int(2))
        throw LevelFormatError("GrumboltTileSpawnController: the least snow a column is above the most");
}

const GrammarEntry grumboltTileSpawnControllerRow{
    ControllerRow{.name = "GrumboltTileSpawnController",
                  .arguments = {Argument::Count},
                  .repeatedArguments = {Argument::Count},
                  .tiles = {TileSpawnType::GrumboltTile, TileSpawnType::SnowTile},
                  .create = CreateGrumboltTileSpawnController,
                  .validate = ValidateGrumboltTileSpawnController}};

}  // namespace

void GrumboltTileSpawnController::Describe(TypeBuilder<GrumboltTileSpawnController>& type) {
    type.Field("maxNumOnBoard", &GrumboltTileSpawnController::maxNumOnBoard)
        .Field("grumboltEffectPrefab", &GrumboltTileSpawnController::grumboltEffectPrefab)
        .Field("minSnowPerColumn", &GrumboltTileSpawnController::minSnowPerColumn)
        .Field("maxSnowPerColumn", &GrumboltTileSpawnController::maxSnowPerColumn)
        .Field("maxSnowPerEffect", &GrumboltTileSpawnController::maxSnowPerEffect);
}

// Awake before the layout's first tiles, so that the count takes in the Grumbolts the level begins with.
void GrumboltTileSpawnController::OnWake() {
    // A second controller destroys itself before it subscribes; otherwise each Grumbolt would be
    // counted twice.
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    GrumboltTile::OnGrumboltTileInit.Subscribe(this, &GrumboltTileSpawnController::HandleOnGrumboltTileInit);
    GrumboltTile::OnGrumboltTileDestroyed.Subscribe(this, &GrumboltTileSpawnController::HandleOnGrumboltTileDestroyed);
}

void GrumboltTileSpawnController::OnStart() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // Without lose conditions there is no move event to follow, and the check then runs only after
    // a Grumbolt is destroyed.
    if (logic->loseConditions)
        logic->loseConditions->OnNewMove.Subscribe(this, &GrumboltTileSpawnController::HandleOnNewMove);
    if (grumboltEffectPrefab) {
        grumboltEffectInstance = Instantiate(grumboltEffectPrefab);
        if (const Ref<GrumboltEffect> effect = grumboltEffectInstance->GetComponent<GrumboltEffect>()) {
            // The limits are copied once, so changing them on the controller after this has no
            // effect on the snowfall.
            effect->minSnowPerColumn = minSnowPerColumn;
            effect->maxSnowPerColumn = maxSnowPerColumn;
            effect->maxSnowPerEffect = maxSnowPerEffect;
        }
    }
    // Stays null when the level has no Grumbolt goal; the cap alone then limits the spawning.
    if (logic->winConditions) winCondition = logic->winConditions->Get<WinDestroyTilesGrumbolt>();
}

void GrumboltTileSpawnController::OnDestroy() {
    GrumboltTile::OnGrumboltTileDestroyed.Unsubscribe(this,
                                                      &GrumboltTileSpawnController::HandleOnGrumboltTileDestroyed);
    GrumboltTile::OnGrumboltTileInit.Unsubscribe(this, &GrumboltTileSpawnController::HandleOnGrumboltTileInit);
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->loseConditions)
        logic->loseConditions->OnNewMove.Unsubscribe(this, &GrumboltTileSpawnController::HandleOnNewMove);
    // A duplicate that was turned away in OnWake also ends here, and must not clear the pointer to
    // the controller in use.
    if (instance == this) instance = nullptr;
}

void GrumboltTileSpawnController::HandleOnGrumboltTileInit(GrumboltTile& /*tile*/) { ++grumboltTilesOnBoard; }

// Runs on each new move and also straight after a Grumbolt is destroyed. It asks for at most one
// tile a call, so a board well below its cap fills up over several calls.
void GrumboltTileSpawnController::HandleOnNewMove() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic || logic->IsGameOver()) return;
    if (!CappedQueue::HasRoom(grumboltEntry.RuleTileType(), maxNumOnBoard, grumboltTilesOnBoard)) return;
    if (winCondition && !winCondition->destroyTiles.empty()) {
        const DestroyTilesPair& pair = winCondition->destroyTiles.front();
        // No more are called up than the goal still needs. With number 5 and current 3, two are
        // left to remove: two on the board stop the spawning, one lets another be queued. Only the
        // goal's first pair is read.
        if (grumboltTilesOnBoard >= pair.number - pair.current) return;
    }
    AddToImmediateSpawnList();
}

void GrumboltTileSpawnController::AddToImmediateSpawnList() {
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(grumboltEntry, 1);
}

void GrumboltTileSpawnController::HandleOnGrumboltTileDestroyed(GrumboltTile& sender) {
    // Lowered before the check at the end, so that the place just freed counts as room. The floor
    // of 0 keeps the count from going negative.
    grumboltTilesOnBoard = std::max(0, grumboltTilesOnBoard - 1);
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!sender.WasDropped() && logic && !logic->IsGameOver()) {
        if (const Ref<GrumboltEffect> effect = GrumboltEffect::Instance())
            effect->StartRoutine(effect->EffectCoroutine());
    }
    HandleOnNewMove();
}
