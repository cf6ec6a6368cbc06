/*
 * Flies one bee from its hive to the edge of the board and lays honey on the honey cells it
 * passes. FlyHoneyBee reads currentDirection, which must be set beforehand, and derives the edge
 * cell, the starting point and the long movement; the routine then plays them. Honey is laid by
 * timed waits and not by the bee's actual position, so the tween's speed and the waits have to be
 * tuned together.
 */
#include "features/creatures/bees/Bee.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "core/visual/tools/BrimoraTools.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "features/creatures/bees/HoneyBoardPiece.h"

REGISTER_TYPE(Bee, Component);

namespace {

constexpr float takeOffSeconds = 0.5f;
constexpr float secondsPerHoney = 0.12f;
constexpr float secondsOnAfterHoney = 3;

}  // namespace

void Bee::Describe(TypeBuilder<Bee>& type) { type.Field("beeAnimator", &Bee::beeAnimator); }

bool Bee::IsAValidTarget(const Match3BoardPiece& cell) {
    // An empty cell is a valid target. A cell holding a FireTile is left out of the way, but the
    // bee goes on to the cells behind it.
    return !cell.HasTile() || cell.Tile()->Class() != TileType(TileSpawnType::FireTile);
}

std::vector<Ref<HoneyBoardPiece>> Bee::GetHoneyWay(const Match3BoardPiece& from, const Match3BoardPiece& to) {
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    const BoardCoord start = from.BoardPosition();
    const BoardCoord end = to.BoardPosition();
    // The loop below ends only on reaching the end cell, which steps from (1, 1) towards (3, 4)
    // would never do, so cells that share neither row nor column give an empty way.
    if (start.col != end.col && start.row != end.row) return {};
    // Reduces a distance to -1, 0 or 1. From row 4 to row 0 in one column the step is {-1, 0}, and
    // the walk visits rows 4, 3, 2, 1 and 0. For equal cells the step is {0, 0}, and the loop ends
    // after its first pass.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    const BoardCoord step{sign(end.row - start.row), sign(end.col - start.col)};
    std::vector<Ref<HoneyBoardPiece>> way;
    for (BoardCoord at = start;; at = {at.row + step.row, at.col + step.col}) {
        if (const auto honey = Ref<Match3BoardPiece>(board.At(at)).As<HoneyBoardPiece>();
            honey && IsAValidTarget(*honey)) {
            way.push_back(honey);
        }
        if (at == end) break;
    }
    return way;
}

void Bee::FlyHoneyBee(Ref<Match3BoardPiece> cell, float delay) {
    // This becomes the animator's trigger, so the names of the enum's members must match the
    // triggers of the animator.
    nameDirection = EnumName(currentDirection);
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    const BoardCoord at = cell->BoardPosition();
    // The edges are the board's own, whatever its size.
    const int lastRow = board.NumRows() - 1;
    const int lastColumn = board.NumColumns() - 1;
    Vec3 position = cell->WorldPosition();
    switch (currentDirection) {
        case BeeDirection::up:
            // Rows count downwards from 0 at the top while the world's y grows upwards, so flying
            // up means a smaller row and a larger y.
            targetPiece = board.At({0, at.col});
            extraMovement = {0, 100, 0};
            position.y += 0.5f;
            break;
        case BeeDirection::down:
            targetPiece = board.At({lastRow, at.col});
            extraMovement = {0, -100, 0};
            position.y -= 0.5f;
            break;
        case BeeDirection::right:
            targetPiece = board.At({at.row, lastColumn});
            extraMovement = {100, 0, 0};
            position.x += 0.5f;
            break;
        case BeeDirection::left:
            targetPiece = board.At({at.row, 0});
            extraMovement = {-100, 0, 0};
            position.x -= 0.5f;
            break;
        default: Log::Error("ERROR: DEFAULT DIRECTION"); break;
    }
    // The bee keeps its own z, so taking off does not change its depth.
    initialPosition = {position.x, position.y, Object().Position().z};
    StartRoutine(FlyHoneyBeeCoroutine(std::move(cell), delay));
}

Routine Bee::FlyHoneyBeeCoroutine(Ref<Match3BoardPiece> cell, float delay) {
    co_await Seconds{delay};
    // Detached so that the flight no longer hangs on the hive, which leaves its cell 0.7 seconds
    // after sending the bees.
    Object().SetParent(nullptr);
    BrimoraTools::ChangeLayerRecursively(Object(), "Effects");
    Tween::On(this, takeOffSeconds).LocalRotation(FromEuler({0, 180, 0}));
    Tween::On(this, takeOffSeconds).Position(initialPosition);
    Tween::On(this, takeOffSeconds).LocalScale(1.5f);
    if (beeAnimator) beeAnimator->SetTrigger(nameDirection);
    // The delay of 0.55 seconds lets the take-off tween of 0.5 finish first, so that the two do
    // not drive the position at once. The 25 seconds are not flown out: with 5 honey cells on the
    // way the bee lasts 0.5 + 5 × 0.12 + 3 = 4.1 seconds.
    Tween::On(this, 25).Delay(0.55f).Position(initialPosition + extraMovement);
    co_await Seconds{takeOffSeconds};
    if (targetPiece) {
        for (const Ref<HoneyBoardPiece>& honey : GetHoneyWay(*cell, *targetPiece)) {
            // The way is worked out before the first wait, so a cell may have gone by the time its
            // turn comes.
            if (honey) honey->PutHoney();
            co_await Seconds{secondsPerHoney};
        }
    }
    Object().DestroyAfter(secondsOnAfterHoney);
}
