/*
 * Keeps a pile of creatures on the board that answers hits by releasing runners and by hopping to
 * another listed cell. A matched neighbour or a direct hit leads to TrySpawnFrimbleAt, which
 * places a FrimbleFromPile and counts it in numOfFrimblesActive. With moveOnHit the pile moves at
 * the hit; without it, it moves when the last runner has gone, or at once if none could be
 * released. MoveFrimblePile reserves and closes the target, and MoveEachFrimbleFromPileAt then
 * animates the creatures and transfers the tile. During that transfer isPileMoving makes further
 * hits do nothing.
 */
#include "features/creatures/frimbles/FrimblePileTile.h"

#include <algorithm>

#include "board/goals/WinConditionList.h"
#include "board/goals/WinDestroyTiles.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "features/creatures/frimbles/FrimbleFromPile.h"
#include "features/kit/WinDestroyTilesFrost.h"

REGISTER_TYPE(FrimblePileTile, NormalTile);
REGISTER_TYPE(IndividualPiledFrimble, Component);
REGISTER_TYPE(FrimblePileMoves, Component);

namespace {

void CreateMoves(BoardBuild& /*build*/, const Token& token) {
    const Ref<FrimblePileMoves> moves = SceneObject::Create("FrimblePileMoves")->AddComponent<FrimblePileMoves>();
    // The first two numbers are the pile's own cell and the rest are cells it may move to. The
    // numbers 3, 4, 5, 6, 7, 8 mean the pile at row 3, column 4, with targets (5, 6) and (7, 8).
    moves->pile = token.Cell(0);
    moves->positions = token.Cells(2);
}

void ValidateMoves(const LevelData& /*level*/, const Token& token) {
    // An odd count, such as five numbers, would leave a row without its column, so the level is
    // rejected.
    if (token.Count() % 2 != 0) throw LevelFormatError("FrimblePileMoves takes a row and a column for each cell");
}

const GrammarEntry movesRow{ControllerRow{.name = "FrimblePileMoves",
                                          .arguments = {Argument::Integer, Argument::Integer},
                                          .repeatedArguments = {Argument::Integer},
                                          .tiles = {TileSpawnType::FrimblePileTile},
                                          .create = CreateMoves,
                                          .validate = ValidateMoves}};

constexpr std::string_view idleParam = "Idle";
constexpr std::string_view idleAnim = "v270_frimblepile_idle";
// An animator state, played at the start of each hop. FrimbleFromPile uses the same words as the
// name of a sound.
constexpr std::string_view hopState = "frimble_destroy";

}  // namespace

void FrimblePileTile::Describe(TypeBuilder<FrimblePileTile>& type) {
    type.Field("frimblePrefab", &FrimblePileTile::frimblePrefab)
        .Field("frimblePileIdleAnimator", &FrimblePileTile::frimblePileIdleAnimator)
        .Field("individualFrimbles", &FrimblePileTile::individualFrimbles)
        .Field("randomMovement", &FrimblePileTile::randomMovement)
        .Field("moveOnHit", &FrimblePileTile::moveOnHit);
}

void FrimblePileTile::OnWake() {
    NormalTile::OnWake();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &FrimblePileTile::HandleOnNeighborTileDestroy);
    moveNumber = 0;
    // Sized here so that OnStart can write by index; a missing creature keeps a zero entry, which
    // is never read because the landing code skips it too.
    defaultFrimblesLocalPosition.assign(individualFrimbles.size(), Vec3{0});
}

void FrimblePileTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    neighbourListener->ListenNeighborMatches(true);
    // A list that is already filled is kept. Once the pile has moved, its position no longer
    // matches the cell named in the level, so a new search would not find its row.
    if (!BoardPiece() || !possibleMovePositions.empty()) return;
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    for (const Ref<FrimblePileMoves>& moves : FindComponents<FrimblePileMoves>()) {
        if (moves->pile != BoardPiece()->BoardPosition()) continue;
        for (const BoardCoord at : moves->positions) {
            // Listed coordinates that have no cell on this board are dropped, so the list can be
            // shorter than the level's.
            if (const Ref<Match3BoardPiece> cell = board.At(at)) possibleMovePositions.push_back(cell);
        }
    }
}

void FrimblePileTile::OnStart() {
    NormalTile::OnStart();
    // Remembers where each creature sits on the pile, so that they can be put back in formation
    // after hopping apart.
    for (size_t index = 0; index < individualFrimbles.size(); ++index) {
        if (individualFrimbles[index])
            defaultFrimblesLocalPosition[index] = individualFrimbles[index]->Object().LocalPosition();
    }
}

void FrimblePileTile::OnDestroy() {
    if (neighbourListener)
        neighbourListener->OnNeighborTileDestroy.Unsubscribe(this, &FrimblePileTile::HandleOnNeighborTileDestroy);
    NormalTile::OnDestroy();
}

void FrimblePileTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/,
                                                  Match3BoardPiece& neighborPiece, NormalTile& neighborTile) {
    moveFrimbleInDirection = LinkType::Count;
    // Neighbours destroyed in other ways than by a match release nothing, and a pile in transit
    // ignores matches too.
    if (!neighborTile.IsMatched() || isPileMoving || !BoardPiece()) return;
    for (const LinkType side : sideLinkTypes) {
        if (BoardPiece()->GetNeighbor(side) == &neighborPiece) {
            // The creature leaves on the side away from the match: a match to the left of the pile
            // sends it right.
            moveFrimbleInDirection = Opposite(side);
            break;
        }
    }
    if (moveFrimbleInDirection != LinkType::Count) {
        const bool released = TrySpawnFrimbleAt(*BoardPiece(), moveFrimbleInDirection);
        // With nothing released and no runner out, no later event would move the pile, so it moves
        // now.
        if (!released && numOfFrimblesActive == 0 && !moveOnHit) MoveFrimblePile();
    }
    // This also runs when the neighbour was on none of the four sides and no direction was found.
    if (moveOnHit) MoveFrimblePile();
}

bool FrimblePileTile::PreDestroy() {
    // A direct hit releases a creature instead of removing the pile. The result is false even when
    // the pile is moving or nothing could come out.
    if (!isPileMoving) DoHitWithRandomDirection();
    return false;
}

void FrimblePileTile::DoHitWithRandomDirection() {
    if (!BoardPiece()) return;
    LinkType direction = ChooseDirection();
    // With no goal to aim at, a random even LinkType value is taken; a draw of 3 gives 6.
    if (direction == LinkType::Count) direction = static_cast<LinkType>(2 * Random::Range(0, 4));
    if (moveOnHit) MoveFrimblePile();
    // The move started above waits before it changes the pile's cell, so the creature still comes
    // out beside the old one.
    if (BoardPiece()) TrySpawnFrimbleAt(*BoardPiece(), direction);
}

// Looks along each of the four sides for something the level's goal wants and picks at random
// among the sides that have it. Count means no preference, and the caller then draws a side
// itself.
LinkType FrimblePileTile::ChooseDirection() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic || !logic->winConditions || !BoardPiece()) return LinkType::Count;
    std::vector<LinkType> candidates;
    if (const Ref<WinDestroyTiles> goal = logic->winConditions->Get<WinDestroyTiles>()) {
        const auto& entries = goal->destroyTiles;
        for (const LinkType side : sideLinkTypes) {
            // Without entries, both the lookup of the first one and the remainder further down
            // would be invalid.
            if (entries.empty()) break;
            size_t entry = 0;
            for (Ref<Match3BoardPiece> cell = BoardPiece()->GetNeighbor(side); cell; cell = cell->GetNeighbor(side)) {
                const Ref<NormalTile> tile = cell->Tile();
                const auto& wanted = entries[entry];
                if (tile && wanted.type && tile->Class() == wanted.type->Class()) {
                    candidates.push_back(side);
                    break;
                }
                entry = (entry + 1) % entries.size();
            }
        }
    } else if (logic->winConditions->Get<WinDestroyTilesFrost>()) {
        // For the frost goal a side qualifies as soon as one cell along it still has a layer,
        // however far away that cell is.
        for (const LinkType side : sideLinkTypes) {
            for (Ref<Match3BoardPiece> cell = BoardPiece()->GetNeighbor(side); cell; cell = cell->GetNeighbor(side)) {
                if (const auto layered = cell.As<LayeredBoardPiece>(); layered && layered->NumLayers() > 0) {
                    candidates.push_back(side);
                    break;
                }
            }
        }
    }
    if (candidates.empty()) return LinkType::Count;
    LinkType pick = Random::Pick(candidates);
    if (pick == previousDirection) {
        // A third pick in a row of one direction gives way to another side that has a cell.
        if (sameDirectionCount++ == 2) {
            std::vector<LinkType> others;
            for (const LinkType side : sideLinkTypes) {
                if (side != pick && BoardPiece()->GetNeighbor(side)) others.push_back(side);
            }
            if (!others.empty()) pick = Random::Pick(others);
        }
    } else {
        sameDirectionCount = 0;
    }
    // Stores the side finally returned, including a replacement, so the next call compares with
    // what was really used.
    previousDirection = pick;
    return pick;
}

// Prefers the cell straight ahead, then tries the two sideways cells in random order. The cell
// behind is never tried, and the result is null when all three are missing.
Ref<Match3BoardPiece> FrimblePileTile::FindFrimbleSpawnDirection(Match3BoardPiece& boardPiece,
                                                                 LinkType moveDirection) const {
    if (const Ref<Match3BoardPiece> ahead = boardPiece.GetNeighbor(moveDirection)) return ahead;
    const bool firstClockwise = Random::Range(0, 2) == 0;
    const LinkType first = Turned(moveDirection, firstClockwise ? 1 : 3);
    const LinkType second = Turned(moveDirection, firstClockwise ? 3 : 1);
    if (const Ref<Match3BoardPiece> side = boardPiece.GetNeighbor(first)) return side;
    return boardPiece.GetNeighbor(second);
}

bool FrimblePileTile::TrySpawnFrimbleAt(Match3BoardPiece& boardPiece, LinkType moveDirection) {
    const Ref<Match3BoardPiece> cell = FindFrimbleSpawnDirection(boardPiece, moveDirection);
    // Fails before anything is counted or blocked, so a false result leaves the pile and the board
    // unchanged.
    if (!cell || !frimblePrefab) return false;
    ++numOfFrimblesActive;
    const Ref<SceneObject> object =
        Instantiate(frimblePrefab, Placement{.position = cell->WorldPosition(), .rotation = Quat{1, 0, 0, 0}});
    const Ref<FrimbleFromPile> frimble = object->GetComponent<FrimbleFromPile>();
    const BoardCoord offset = cell->BoardPosition() - boardPiece.BoardPosition();
    if (frimble) {
        frimble->currentPiece = cell;
        // The direction is taken from the cell actually found, not from the one asked for. If
        // right was wanted but the cell below was used, the offset of one row makes the creature
        // run down.
        for (const LinkType type : allLinkTypes) {
            if (OffsetOf(type) == offset) frimble->moveDirection = type;
        }
        frimble->OnFrimbleFromPileDestroyed.Subscribe(this, &FrimblePileTile::HandleOnFrimbleFromPileDestroyed);
    }
    // This is the count that the creature's first step, or its exit if it goes no further, takes
    // off again.
    cell->SetBlockCount(cell->BlockCount() + 1);
    cell->hasFrimble = true;
    return true;
}

void FrimblePileTile::HandleOnFrimbleFromPileDestroyed(FrimbleFromPile& /*obj*/) {
    // Held at zero so the tally cannot go negative. The pile waits for the last of its runners,
    // and then either moves or, if hits already move it, just has the board settle.
    numOfFrimblesActive = std::max(0, numOfFrimblesActive - 1);
    if (numOfFrimblesActive > 0) return;
    if (!moveOnHit) {
        MoveFrimblePile();
    } else {
        AskForSettle();
    }
}

void FrimblePileTile::AskForSettle() {
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        // The board is marked unsettled before the check is asked for, so the check starts from
        // that state.
        logic->UnsettleBoard();
        logic->TryCheckStableBoard();
    }
}

void FrimblePileTile::MoveFrimblePile() {
    // Clearing the last direction restarts the count of repeats, because the next side picked
    // cannot equal Count.
    previousDirection = LinkType::Count;
    // A reserved cell counts as taken even while it is empty, since a runner or another pile is on
    // its way there.
    const auto isFree = [](const Ref<Match3BoardPiece>& cell) {
        return cell && !cell->willHaveSpecialTile && !cell->HasTile();
    };
    Ref<Match3BoardPiece> target;
    const int count = static_cast<int>(possibleMovePositions.size());
    if (!randomMovement) {
        // Tries the cells in turn, starting after the last one used and coming back to it at the
        // end. With three cells and moveNumber 0 the order is 1, 2, 0. An empty list skips the
        // loop, so there is no remainder by zero.
        for (int step = 1; step <= count && !target; ++step) {
            const int index = (moveNumber + step) % count;
            if (isFree(possibleMovePositions[index])) {
                target = possibleMovePositions[index];
                moveNumber = index;
            }
        }
    } else {
        std::vector<Ref<Match3BoardPiece>> free;
        std::ranges::copy_if(possibleMovePositions, std::back_inserter(free), isFree);
        if (!free.empty()) target = Random::Pick(free);
    }
    if (target) {
        target->willHaveSpecialTile = true;
        // Closed at once, so that no tile already on its way can claim the cell before the pile lands.
        target->SetIsBlocked(true);
        StartRoutine(MoveEachFrimbleFromPileAt(target));
    }
    // Asked for even when no cell was free, so the board is checked again whether or not the pile
    // moves.
    AskForSettle();
}

void FrimblePileTile::ClearLandingCell(Match3BoardPiece& targetPiece) {
    // The pile itself is spared. Any other tile is detached from the cell before its object is
    // destroyed, so the cell does not keep a tile that is going away.
    if (const Ref<NormalTile> other = targetPiece.Tile(); other && other != this) {
        targetPiece.SetTile(nullptr);
        other->Object().Destroy();
    }
    // Taking a tile off a cell, or laying one on it, opens the cell; it stays closed until the pile has landed.
    targetPiece.SetIsBlocked(true);
}

// Sends the creatures off in pairs, clears the target twice while they are in the air, then moves
// the tile itself in one step. With four creatures the pairs start at 0 and 0.25 seconds and the
// pile lands at about 1.25, after the last hop has ended.
Routine FrimblePileTile::MoveEachFrimbleFromPileAt(Ref<Match3BoardPiece> targetPiece) {
    SetIsMoving(true);
    isPileMoving = true;
    if (frimblePileIdleAnimator) frimblePileIdleAnimator->Play(idleAnim, 0);
    co_await NextFrame{};
    if (frimblePileIdleAnimator) {
        frimblePileIdleAnimator->SetBool(idleParam, false);
        frimblePileIdleAnimator->SetEnabled(false);
    }
    targetPiece->SetIsBlocked(true);
    float sign = 1;
    for (size_t index = 0; index < individualFrimbles.size(); ++index) {
        const Ref<IndividualPiledFrimble>& frimble = individualFrimbles[index];
        // The sideways bend alternates in sign, so neighbours in the list arc to opposite sides,
        // by 0.6 to 1.4 units.
        const float offset = Random::Range(0.6f, 1.4f) * sign;
        sign = -sign;
        if (frimble) {
            if (frimble->piledFrimbleAnimator) frimble->piledFrimbleAnimator->SetEnabled(true);
            // Started on the creature and not awaited, so that the hops overlap.
            frimble->StartRoutine(frimble->MoveTo(targetPiece, BoardPiece(), offset));
        }
        // The wait comes after the second of each pair, at indexes 1, 3 and so on.
        if (index % 2 == 1) co_await Seconds{0.25f};
    }
    co_await Seconds{0.45f};
    ClearLandingCell(*targetPiece);
    co_await Seconds{0.3f};
    // Whatever was laid on the cell since is taken away too, so that the pile never lands on a tile.
    ClearLandingCell(*targetPiece);
    if (frimblePileIdleAnimator) {
        frimblePileIdleAnimator->SetEnabled(true);
        frimblePileIdleAnimator->SetBool(idleParam, true);
    }
    if (const Ref<Match3BoardPiece> old = BoardPiece()) {
        // The old cell is emptied only if it still holds this pile; another tile there would be
        // left in place.
        if (old->Tile() == this) old->SetTile(nullptr);
        old->SetIsBlocked(false);
    }
    targetPiece->SetTile(this);
    SetBoardPieceRef(targetPiece);
    isPileMoving = false;
    // Laying the pile on the cell opened it, so it is closed again and stays closed while the pile
    // stands there.
    targetPiece->SetIsBlocked(true);
    targetPiece->ResetTilePosition();
    // The creatures hopped to world positions of their own. Now that the pile has moved beneath
    // them, their remembered local positions restore the formation.
    for (size_t index = 0; index < individualFrimbles.size(); ++index) {
        if (individualFrimbles[index])
            individualFrimbles[index]->Object().SetLocalPosition(defaultFrimblesLocalPosition[index]);
    }
    SetIsMoving(false);
    // The reservation is lifted last, when the cell already holds the pile and so no longer counts
    // as free.
    targetPiece->willHaveSpecialTile = false;
}

void IndividualPiledFrimble::Describe(TypeBuilder<IndividualPiledFrimble>& type) {
    type.Field("piledFrimbleAnimator", &IndividualPiledFrimble::piledFrimbleAnimator);
}

void IndividualPiledFrimble::OnWake() {
    // It stands still on the pile until it hops.
    if (piledFrimbleAnimator) piledFrimbleAnimator->SetEnabled(false);
}

void IndividualPiledFrimble::SetDirection(std::string_view name, bool value) {
    if (piledFrimbleAnimator) piledFrimbleAnimator->SetBool(name, value);
}

// Hops one creature to the target in two arcs by way of a bent midpoint. The positions are read
// before the first wait, so a later change of the pile's cell does not alter the path.
Routine IndividualPiledFrimble::MoveTo(Ref<Match3BoardPiece> targetPiece, Ref<Match3BoardPiece> startPiece,
                                       float offset) {
    if (!targetPiece || !startPiece) co_return;
    const Vec3 target = targetPiece->WorldPosition();
    const Vec3 start = startPiece->WorldPosition();
    const Vec3 own = Object().Position();
    // Keeps the creature's place within the pile: if it stands at x 2.3 on a pile at x 2 and the
    // target is at x 5, it lands at x 5.3.
    const Vec3 end = target + (own - start);
    // The longer axis decides the clip and the bend; equal distances count as vertical.
    const bool horizontal = std::abs(target.x - start.x) > std::abs(target.y - start.y);
    const auto hop = [this](const Vec3& to, float seconds) {
        if (piledFrimbleAnimator) piledFrimbleAnimator->Play(hopState, 0);
        Tween::On(this, seconds).Position(to);
    };
    if (horizontal) {
        // Bends the path up or down from the halfway point and clamps the height. With heights 0
        // and 1 and an offset of 1.2, the midpoint is at 1.7 before clamping.
        const Vec3 middle{(target.x + own.x) / 2, Clamp(offset + (target.y + own.y) / 2, minYPos, maxYPos), own.z};
        SetDirection(target.x - start.x > 0 ? "Right" : "Left", true);
        co_await Seconds{0.1f};
        hop(middle, 0.3f);
        // The hop takes 0.3 of these 0.5 seconds, so the creature pauses for 0.2 at the midpoint.
        co_await Seconds{0.5f};
        hop(end, 0.3f);
        co_await Seconds{0.4f};
    } else {
        // A vertical move bends sideways instead, and its midpoint also shifts by 5 in z before
        // the second hop brings the depth back.
        const Vec3 middle{Clamp(offset + (target.x + own.x) / 2, minXPos, maxXPos), (target.y + own.y) / 2, own.z - 5};
        SetDirection(target.y - start.y < 0 ? "Down" : "Up", true);
        co_await Seconds{0.1f};
        hop(middle, 0.35f);
        co_await Seconds{0.5f};
        hop(end, 0.35f);
        co_await Seconds{0.35f};
    }
    // All four flags are cleared, whichever was set, so that the next move starts with no
    // direction left over.
    for (const std::string_view name : {"Left", "Up", "Down", "Right"}) SetDirection(name, false);
    co_await Seconds{0.1f};
    // Back to standing still, as after OnWake; the pile enables the animator again before the next
    // move.
    if (piledFrimbleAnimator) piledFrimbleAnimator->SetEnabled(false);
}
