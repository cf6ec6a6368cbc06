/*
 * Decides when to queue a tile of one kind, from settings and conditions given in the level's
 * rows. `Decide` runs after a new move and when a tile of that kind goes. It first asks whether a
 * spawn is necessary or at least not restricted, then draws a wait, and queues the tile once the
 * wait is over. `progress` holds all counts between spawns; frames advance its times and `Decide`
 * its moves.
 */
#include "features/kit/GenericTileSpawnController.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(GenericTileSpawnController, TileSpawnController);

namespace {

void CreateGenericTileSpawnController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<GenericTileSpawnController>();
    controller->ruleEntry = token.Entry(0);
    // Value 0 is the tile, so the rule's eight values start at 1, in the order that `EntryAndRule`
    // declares them.
    controller->ReadRule(token, 1);
}

BoardCondition ReadCondition(const Token& token) {
    return {token.Entry(0), token.Int(1), token.Enum<ComparisonType>(2), token.Enum<ConditionType>(3)};
}

void CreateCondition(BoardBuild& /*build*/, const Token& token) {
    // Without a controller the condition is dropped, so the controller has to be created first.
    if (const auto controller = FindComponent<GenericTileSpawnController>()) {
        controller->AddBoardCondition(ReadCondition(token));
    }
}

// Reads the row just as its creation does and discards the result, so that values which cannot be
// read come up at validation.
void ValidateCondition(const LevelData& /*level*/, const Token& token) { ReadCondition(token); }

std::vector<Argument> EntryAndRule() {
    std::vector<Argument> arguments{Argument::TileValue};
    arguments.insert(arguments.end(), GenericTileSpawnController::ruleArguments.begin(),
                     GenericTileSpawnController::ruleArguments.end());
    return arguments;
}

const GrammarEntry genericTileSpawnControllerRow{ControllerRow{
    .name = "GenericTileSpawnController", .arguments = EntryAndRule(), .create = CreateGenericTileSpawnController}};

const GrammarEntry conditionRow{
    ControllerRow{.name = "BoardCondition",
                  .arguments = {Argument::TileValue, Argument::Integer, Argument::Text, Argument::Text},
                  .create = CreateCondition,
                  .validate = ValidateCondition}};

// One colour that can be made is enough for the kind to count as available.
bool HasTemplate(TileType tileType) {
    return std::ranges::any_of(allTileColors,
                               [&](TileColorType color) { return TilesDictionary::CanMake(tileType, color); });
}

}  // namespace

void GenericTileSpawnController::ReadRule(const Token& token, int first) {
    // The values are taken by position: with `first` at 1 they are numbers 1 to 8, and the
    // probability, number 4, is the one read as a float. A change of order here has to be made in
    // `ruleArguments` as well.
    maxNumOnBoard = token.Int(first);
    maxNumInQueue = token.Int(first + 1);
    numOfExecutions = token.Int(first + 2);
    spawnProbability = token.Float(first + 3);
    minWaitMovesOrTime = token.Int(first + 4);
    maxWaitMovesOrTime = token.Int(first + 5);
    minMovesOrTimeUntilPossibleSpawn = token.Int(first + 6);
    maxMovesOrTimeBeforeNecessarySpawn = token.Int(first + 7);
}

void GenericTileSpawnController::Describe(TypeBuilder<GenericTileSpawnController>& type) {
    type.Field("minWaitMovesOrTime", &GenericTileSpawnController::minWaitMovesOrTime)
        .Field("maxWaitMovesOrTime", &GenericTileSpawnController::maxWaitMovesOrTime)
        .Field("minMovesOrTimeUntilPossibleSpawn", &GenericTileSpawnController::minMovesOrTimeUntilPossibleSpawn)
        .Field("maxMovesOrTimeBeforeNecessarySpawn", &GenericTileSpawnController::maxMovesOrTimeBeforeNecessarySpawn);
}

void GenericTileSpawnController::OnStart() {
    TileSpawnController::OnStart();
    levelLoseType->OnNewMove.Subscribe(this, &GenericTileSpawnController::Decide);
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, &GenericTileSpawnController::OnTileGone);
    Match3Tile::OnAnyTileGameObjDestroyed.Subscribe(this, &GenericTileSpawnController::OnTileGone);
    Match3BoardGameLogic::Instance()->OnFreeFall.OnEventRaised.Subscribe(this,
                                                                         &TileSpawnController::HandleOnEndGamePending);
}

void GenericTileSpawnController::OnFrame() {
    if (!IsClockRunning()) return;
    // On a moves level `timeToWait` stays 0, so no waiting time is added up there.
    if (progress.isWaitingForMovesOrTime && progress.timeToWait > 0) progress.timeWaited += Time::Delta();
    progress.timeWithoutSpawn += Time::Delta();
}

void GenericTileSpawnController::OnTileGone(NormalTile& tile) {
    if (tile.Class() == ruleEntry.RuleTileType()) Decide();
}

void GenericTileSpawnController::Decide() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // Tiles can also go when there is no game logic; nothing is decided then.
    if (!logic || logic->IsGameOver()) return;
    // A necessity skips the restrictions altogether, including their random draw. A wait that has
    // begun counts as a necessity, so it is not refused or drawn again on later calls.
    if (!CheckNecessities() && CheckRestrictions()) {
        ++progress.movesWithoutSpawn;
        return;
    }

    if (!progress.isWaitingForMovesOrTime) BeginWait();
    // The end of the time does not queue anything by itself: the tile comes with the first call of
    // `Decide` after it.
    if (progress.timeWaited < progress.timeToWait) return;
    if (progress.movesWaited < progress.movesToWait) {
        // The call that begins the wait counts as well. With 2 to wait, that call makes it 1, the
        // next makes it 2, and the third queues the tile.
        ++progress.movesWaited;
        return;
    }
    // Clears the wait and the counts since the last spawn together, so the next spawn starts from
    // nothing and draws a new wait.
    progress = {};
    AddToImmediateSpawnList();
}

void GenericTileSpawnController::BeginWait() {
    // `Range` leaves out its upper integer, hence the + 1: limits of 2 and 4 draw 2, 3 or 4.
    const auto drawWait = [this] { return Random::Range(minWaitMovesOrTime, maxWaitMovesOrTime + 1); };
    // The unit that does not apply stays 0 and passes its check in `Decide` at once. A draw of 0
    // queues the tile in the same call.
    if (IsMovesLevel()) progress.movesToWait = drawWait();
    if (IsTimerLevel()) progress.timeToWait = static_cast<float>(drawWait());
    progress.isWaitingForMovesOrTime = true;
}

std::optional<float> GenericTileSpawnController::SinceLastSpawn() const {
    return InLevelUnit(progress.movesWithoutSpawn, progress.timeWithoutSpawn);
}

bool GenericTileSpawnController::CheckNecessities() const {
    return progress.isWaitingForMovesOrTime || IsPast(SinceLastSpawn(), maxMovesOrTimeBeforeNecessarySpawn) ||
           AnyConditionHolds(ConditionType::Necessity);
}

bool GenericTileSpawnController::CheckRestrictions() const {
    if (!HasTemplate(ruleEntry.RuleTileType())) {
        Log::Warning("[GenericTileSpawnController] numSpawnedTiles doesn't contain {}", EnumName(ruleEntry.spawnType));
        return true;
    }
    // Checked before the draw, so a call refused here uses up no random number.
    if (IsShortOf(SinceLastSpawn(), minMovesOrTimeUntilPossibleSpawn) || IsFull()) return true;
    // 101 outcomes, so a probability of 0 still lets one through.
    const auto draw = static_cast<float>(Random::Range(0, 101));
    // The draw passes when it is no greater than the probability: 30 passes on 0 to 30, which is
    // 31 of the 101 outcomes, and 100 passes on all of them. Each call that gets this far draws
    // afresh.
    return spawnProbability < draw || AnyConditionHolds(ConditionType::Restriction);
}
