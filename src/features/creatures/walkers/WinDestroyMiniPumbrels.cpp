/*
 * Reads the walker goal from the level text, brings walkers in and counts those that are caught.
 * Each new move makes a random draw, and if chance, the cap and the remaining need allow it,
 * SpawnMiniPumbrel puts one walker on a usable spawn point. The walkers' own events keep the
 * number on the board, so spawning does not change it directly. OnTileDestroyed lets only walkers
 * that did not escape count towards the goal.
 */
#include "features/creatures/walkers/WinDestroyMiniPumbrels.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/creatures/walkers/MiniPumbrelTile.h"

REGISTER_TYPE(WinDestroyMiniPumbrels, FeatureGoal);

namespace {

// Walkers(number, most on the board, chance in hundredths, then a row and a column for each spawn point).
Ref<AbstractWinCondition> CreateWinDestroyMiniPumbrels(SceneObject& object, const LevelData& /*level*/,
                                                       const Token& token) {
    const auto goal = FeatureGoal::AddTo<WinDestroyMiniPumbrels>(object, TileType::Of<MiniPumbrelTile>(), token.Int(0));
    goal->maxMiniPumbrelsOnBoard = token.Int(1);
    goal->spawnProbability = token.Float(2);
    // Spawn points are read in pairs from the fourth argument on. The arguments 10, 2, 50, 8, 3
    // ask for 10 walkers, at most 2 at once, a chance of 50 and one point at row 8, column 3. A
    // last value without a partner is not read.
    for (int index = 3; index + 1 < token.Count(); index += 2) {
        goal->spawnPoints.emplace_back(token.Int(index), token.Int(index + 1));
    }
    return goal;
}

// Walks the same pairs as the create function and rejects the level at the first point that is not
// among its positions.
void ValidateWinDestroyMiniPumbrels(const LevelData& level, const Token& token) {
    for (int index = 3; index + 1 < token.Count(); index += 2) {
        const BoardCoord point = token.Cell(index);
        const auto positions = level.Positions();
        if (std::ranges::find(positions, point) == positions.end()) {
            throw LevelFormatError(fmt::format("the spawn point {} is not on the board", point.Label()));
        }
    }
}

const GrammarEntry walkerGoal{GoalRow{.rank = 41,
                                      .words = {"Walkers("},
                                      .arguments = {Argument::Count, Argument::Count, Argument::Decimal},
                                      .repeatedArguments = {Argument::Count, Argument::Count},
                                      .create = CreateWinDestroyMiniPumbrels,
                                      .validate = ValidateWinDestroyMiniPumbrels}};

/// A gem that is falling or being swapped is not yet where it seems to be.
bool IsSpawnCell(const Ref<Match3BoardPiece>& cell) {
    if (!cell || cell->IsEmpty()) return false;
    const Ref<NormalTile> tile = cell->Tile();
    return !tile || (tile->IsPlain() && tile->IsIdle() && !tile->isTileSwitching);
}

}  // namespace

void WinDestroyMiniPumbrels::Describe(TypeBuilder<WinDestroyMiniPumbrels>& type) {
    type.Field("spawnProbability", &WinDestroyMiniPumbrels::spawnProbability)
        .Field("maxMiniPumbrelsOnBoard", &WinDestroyMiniPumbrels::maxMiniPumbrelsOnBoard)
        .Field("spawnPoints", &WinDestroyMiniPumbrels::spawnPoints);
}

void WinDestroyMiniPumbrels::OnWake() {
    FeatureGoal::OnWake();
    MiniPumbrelTile::OnGlobalMiniPumbrelSpawned.Subscribe(this, &WinDestroyMiniPumbrels::OnSpawned);
    // Being caught and escaping both lead to OnGone. A walker raises only one of the two events,
    // so it is taken off the count once.
    MiniPumbrelTile::OnGlobalMiniPumbrelDestroyed.Subscribe(this, &WinDestroyMiniPumbrels::OnGone);
    MiniPumbrelTile::OnGlobalMiniPumbrelReachedTopRow.Subscribe(this, &WinDestroyMiniPumbrels::OnGone);
}

void WinDestroyMiniPumbrels::OnStart() {
    FeatureGoal::OnStart();
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &WinDestroyMiniPumbrels::OnNewMove);
}

void WinDestroyMiniPumbrels::OnDestroy() {
    // These events are static and outlive the goal, so it has to take itself off them.
    MiniPumbrelTile::OnGlobalMiniPumbrelSpawned.Unsubscribe(this, &WinDestroyMiniPumbrels::OnSpawned);
    MiniPumbrelTile::OnGlobalMiniPumbrelDestroyed.Unsubscribe(this, &WinDestroyMiniPumbrels::OnGone);
    MiniPumbrelTile::OnGlobalMiniPumbrelReachedTopRow.Unsubscribe(this, &WinDestroyMiniPumbrels::OnGone);
    // The game logic may already be gone when the goal is destroyed, and its events with it.
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &WinDestroyMiniPumbrels::OnNewMove);
    }
    FeatureGoal::OnDestroy();
}

void WinDestroyMiniPumbrels::OnSpawned(MiniPumbrelTile& /*walker*/) {
    ++miniPumbrelsOnBoard;
    Log::Warning("increment {}", miniPumbrelsOnBoard);
}

void WinDestroyMiniPumbrels::OnGone(MiniPumbrelTile& /*walker*/) {
    --miniPumbrelsOnBoard;
    Log::Warning("decrement {}", miniPumbrelsOnBoard);
    // Keeps the count from going below zero, which would let more walkers in than the cap allows.
    miniPumbrelsOnBoard = std::max(miniPumbrelsOnBoard, 0);
}

void WinDestroyMiniPumbrels::OnNewMove() {
    const float draw = static_cast<float>(Random::Range(1, 101));
    // The draw runs from 1 to 100, so a chance of 100 always passes and a chance of 0 never does.
    // With 30, draws from 1 to 30 go on and the rest end here.
    if (destroyTiles.empty() || spawnProbability < draw) return;
    const DestroyTilesPair& pair = destroyTiles.front();
    // Walkers already out count against what is still needed: with 10 wanted, 8 caught and 2 on
    // the board, no more come in even if the cap is higher.
    if (miniPumbrelsOnBoard >= maxMiniPumbrelsOnBoard || miniPumbrelsOnBoard >= pair.number - pair.current) return;
    if (Match3BoardGameLogic::Instance()->IsGameOver()) return;
    SpawnMiniPumbrel();
}

// Does not look at the chance, the cap or the remaining need; OnNewMove checks those before it
// calls this.
void WinDestroyMiniPumbrels::SpawnMiniPumbrel() {
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    std::vector<BoardCoord> candidates;
    for (const Vec2& point : spawnPoints) {
        const BoardCoord position{static_cast<int>(point.x), static_cast<int>(point.y)};
        // Contains must come before At, so that a point outside the board is passed over instead
        // of looked up.
        if (logic.Board().Contains(position) && IsSpawnCell(Ref<Match3BoardPiece>(logic.Board().At(position)))) {
            candidates.push_back(position);
        }
    }
    if (candidates.empty()) return;
    const BoardCoord position = Random::Pick(candidates);
    // Or a spawner would fill the cell before the walker is on it.
    const CellBlock block(logic.Board().At(position));
    if (const Ref<NormalTile> tile = logic.Board().At(position).Tile()) {
        tile->Destroy();
        // A gem that would not go keeps its cell.
        if (!tile->IsDestroying()) return;
        // Frees the cell at once, as the walker is spawned there in this same call.
        tile->LeaveCell();
    }
    // The new walker raises its spawned event when it is attached to the board, and OnSpawned then
    // adds it to the count.
    logic.boardRenderer->SpawnSpecificTileAt(position, TileType::Of<MiniPumbrelTile>(), TileColorType::None);
}

void WinDestroyMiniPumbrels::OnTileDestroyed(NormalTile& tile) {
    const auto* walker = dynamic_cast<const MiniPumbrelTile*>(&tile);
    // A walker at the top sets its flag before it destroys itself, so an escape is not passed on.
    // Tiles of other kinds are not passed on either.
    if (walker && !walker->ReachedTopRow()) FeatureGoal::OnTileDestroyed(tile);
}

FeatureGoal::Labels WinDestroyMiniPumbrels::GetLabels() const {
    return {.thumbnail = "tile_walker",
            .objectiveKey = "WIN_OBJECTIVE_WALKERS",
            .loseReasonKey = "LOSE_OBJECTIVE_WALKERS",
            .levelType = "Mini Pumbrel"};
}
