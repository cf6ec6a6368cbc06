/*
 * Feeds pine cones into the board's immediate spawn list under a cap on cones alive and queued
 * together. A row of the level grammar creates the controller, and the cones' created and
 * destroyed events keep its count current. Each new move and each destroyed cone makes one
 * attempt, which must get past the game-over test, the cap and a random roll before a cone is
 * queued. A separate grammar row adds the level check for baskets.
 */
#include "features/creatures/baskets/PineConeSpawnController.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/creatures/baskets/PineConeTile.h"
#include "features/kit/BeltCell.h"

REGISTER_TYPE(PineConeSpawnController, Component);

namespace {

void CreatePineConeSpawnController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<PineConeSpawnController>();
    controller->maxNrOnBoard = token.Int(0);
    // The second argument is optional; without it the field keeps its default of 50.
    if (token.Count() > 1) controller->spawnProbability = token.Int(1);
}

const GrammarEntry pineConeSpawnControllerRow{ControllerRow{.name = "PineConeSpawnController",
                                                            .arguments = {Argument::Count},
                                                            .repeatedArguments = {Argument::Count},
                                                            .tiles = {TileSpawnType::PineConeTile},
                                                            .create = CreatePineConeSpawnController}};

/// A basket stands on its cell and the one to its right, which must be a cell of the board; a belt would tear it in
/// two.
void ValidateBaskets(const LevelData& level) {
    const auto positions = level.Positions();
    const auto isBelt = [&](BoardCoord cell) {
        // A cell can have several possible values, and one belt among them is enough, so a level
        // that might put a belt under a basket is refused as well.
        return std::ranges::any_of(level.PossibleValues(cell),
                                   [](LayoutValue value) { return value.PieceKind() == BeltCell::cellKind; });
    };
    for (const std::string& item : Strings::Split(level.Texts().specials, ';')) {
        const Token token = Token::SplitSpecialObjectString(item);
        // The third argument names the tile's type, so shorter tokens are skipped before Text(2)
        // is read.
        if (token.Name() != "Tile" || token.Count() < 3 || token.Text(2) != "BasketPineConesTile") continue;
        const BoardCoord own = token.Cell(0);
        const BoardCoord right{own.row, own.col + 1};
        // Both tests are needed: the cell may be missing from the positions, as for a basket in
        // the last column, or be listed there and yet be empty.
        if (std::ranges::find(positions, right) == positions.end() || level.IsEmptyBoardPiece(right)) {
            throw LevelFormatError(fmt::format("{}: a basket needs a cell to its right", item));
        }
        if (isBelt(own) || isBelt(right)) throw LevelFormatError(fmt::format("{}: a basket lies on a belt", item));
    }
}

const GrammarEntry basketStep{BoardStepRow{.validate = ValidateBaskets}};

}  // namespace

void PineConeSpawnController::Describe(TypeBuilder<PineConeSpawnController>& type) {
    type.Field("maxNrOnBoard", &PineConeSpawnController::maxNrOnBoard)
        .Field("spawnProbability", &PineConeSpawnController::spawnProbability);
}

void PineConeSpawnController::OnWake() {
    // A second controller destroys itself before it subscribes, so that one alone counts and
    // queues cones. OnStart and OnDestroy compare with the instance for the same reason: the
    // discarded one must not listen for moves, nor clear the instance of the one that stays.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = Ref<PineConeSpawnController>(*this);
    PineConeTile::OnPineConeTileCreated.Subscribe(this, &PineConeSpawnController::HandleOnPineConeTileCreated);
    PineConeTile::OnPineConeTileDestroyed.Subscribe(this, &PineConeSpawnController::HandleOnPineConeTileDestroyed);
}

void PineConeSpawnController::OnStart() {
    if (instance != this) return;
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &PineConeSpawnController::OnNewMove);
}

void PineConeSpawnController::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    // The logic may already be gone when the scene is torn down, so it is tested before use.
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &PineConeSpawnController::OnNewMove);
    }
}

void PineConeSpawnController::HandleOnPineConeTileDestroyed(PineConeTile& /*cone*/) {
    // The count drops before the attempt so that the cap sees the freed place: with a cap of 3 and
    // 3 cones, losing one gives 2 and a replacement can be queued.
    --numberOfPineConeTilesAll;
    TryAddNewPineConeToSpawn();
}

void PineConeSpawnController::TryAddNewPineConeToSpawn() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic || logic->IsGameOver()) return;
    // Queued cones have not been created yet and so are missing from the count. Without adding
    // them, several attempts in a row could queue more cones than the cap allows.
    const int queued = logic->NumInImmediateSpawnList(TileSpawnType::PineConeTile);
    if (queued + numberOfPineConeTilesAll >= maxNrOnBoard) return;
    // The roll is one of 101 values, 0 to 100. A probability of 50 passes on 0 to 49, 0 never
    // passes, and 101 passes on each roll.
    if (Random::Range(0, 101) < spawnProbability) AddToImmediateSpawnList();
}

void PineConeSpawnController::AddToImmediateSpawnList() {
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList({TileSpawnType::PineConeTile, TileColorType::None}, 1);
}
