/*
 * Runs a wolf from its growth on a cell to its removal. SetAnimState is the switch between idling,
 * jumping and dying, and it keeps one state routine alive at a time. A jump shrinks the wolf, lets
 * Land move it while its scale is zero, and grows it again. Wolves either crush tiles on ordinary
 * cells or sit in holes, as isNormalWolf decides; in a hole, DestroyLinks and CreateLinks must
 * stay paired, or the column's fall would be left cut. InitComponent has to run before
 * InitAfterAttachedToBoard, which needs the saved scale and the controller.
 */
#include "features/creatures/wolves/WolfTile.h"

#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "features/creatures/wolves/WolfController.h"

REGISTER_TYPE(WolfTile, NormalTile);

namespace {

const SoundRow yelp{WolfTile::OnWolfTileBeginDestroy, PooledSound{.id = "wolf_yelping", .atOnce = true}};
// This event comes after the idle wait, not on entering the state, so a wolf that jumps or dies
// sooner stays silent.
const SoundRow growl{WolfTile::OnWolfTileBeginIdle, PooledSound{.id = "wolf_growl", .atOnce = true}};

// Tells a hole by its type. IsEmpty() is a separate question, which is why IsValidTarget asks both
// for a normal wolf.
bool WolfIsHole(const Match3BoardPiece& cell) { return dynamic_cast<const EmptyBoardPiece*>(&cell) != nullptr; }

}  // namespace

void WolfTile::Describe(TypeBuilder<WolfTile>& type) {
    type.Field("turnsToJump", &WolfTile::turnsToJump)
        .Field("minIdleTime", &WolfTile::minIdleTime)
        .Field("maxIdleTime", &WolfTile::maxIdleTime)
        .Field("wolfAnimation", &WolfTile::wolfAnimation)
        .Field("idleAnimName", &WolfTile::idleAnimName)
        .Field("destroyAnimName", &WolfTile::destroyAnimName)
        .Field("scaleCreateDuration", &WolfTile::scaleCreateDuration)
        .Field("scaleDownDuration", &WolfTile::scaleDownDuration)
        .Field("scaleUpDuration", &WolfTile::scaleUpDuration)
        .Field("scaleDestroyDuration", &WolfTile::scaleDestroyDuration)
        .Field("jumpDelay", &WolfTile::jumpDelay)
        .Field("extraDelay", &WolfTile::extraDelay)
        .Field("deltaShake", &WolfTile::deltaShake)
        .Field("shakeAmplitude", &WolfTile::shakeAmplitude)
        .Field("shakePeriod", &WolfTile::shakePeriod);
}

// A normal wolf may take a vacant cell, or one whose tile is plain, destructible and at rest; a
// tile in the middle of a switch is refused. A hole wolf needs a hole without a wolf and with at
// least two ordinary side neighbours. A hole at the left edge with another hole above it still
// passes if the cells to its right and below are ordinary.
bool WolfTile::IsValidTarget(const Match3BoardPiece& cell) {
    if (isNormalWolf) {
        if (WolfIsHole(cell) || cell.IsEmpty()) return false;
        const Ref<NormalTile> tile = cell.Tile();
        return !tile || (tile->IsPlain() && tile->isDestructible && tile->IsIdle() && !tile->isTileSwitching);
    }
    if (!WolfIsHole(cell) || cell.Tile().Is<WolfTile>() || NumV4NeighborNormalBoardPieces(cell) < 2) return false;
    // A hole right above a spawner is refused; one with no cell below it is accepted.
    const Ref<Match3BoardPiece>& below = cell.Bottom();
    return !below || !below->IsTileSpawner();
}

Ref<Match3BoardPiece> WolfTile::FindValidNeighbor(int direction, const Match3BoardPiece& cell) {
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    BoardCoord at = cell.BoardPosition();
    // With direction -1 from row 3, a hole in row 2 is skipped and an ordinary cell in row 1 is
    // returned. A border piece ends the search with null, as does running off the board.
    for (at.row += direction; board.Contains(at); at.row += direction) {
        Match3BoardPiece& next = board.At(at);
        if (WolfIsHole(next)) continue;
        return next.IsBorderPiece() ? nullptr : Ref<Match3BoardPiece>(next);
    }
    return nullptr;
}

int WolfTile::NumV4NeighborNormalBoardPieces(const Match3BoardPiece& cell) {
    return static_cast<int>(std::ranges::count_if(
        cell.SideNeighbors(), [](const Ref<Match3BoardPiece>& side) { return side && !WolfIsHole(*side); }));
}

CellList WolfTile::ValidTargets() {
    CellList targets;
    for (const Ref<Match3BoardPiece>& cell : Match3BoardGameLogic::Instance()->Board().Cells()) {
        if (IsValidTarget(*cell)) targets.push_back(cell);
    }
    return targets;
}

void WolfTile::CreateWolves(int count) {
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    CellList targets = ValidTargets();
    // Counts attempts, not wolves: a target whose tile survives the hit uses up one of the count.
    for (int made = 0; made < count && !targets.empty(); ++made) {
        const Ref<Match3BoardPiece> target = Random::Take(targets);
        Match3BoardPiece& cell = *target;
        // Or a spawner would fill the cell before the wolf is on it.
        const CellBlock block(cell);
        if (const Ref<NormalTile> tile = cell.Tile()) {
            tile->Destroy();
            if (!tile->IsDestroying()) continue;
            tile->LeaveCell();
        }
        logic.boardRenderer->SpawnSpecificTileAt(cell.BoardPosition(), TileType::Of<WolfTile>(), TileColorType::None);
    }
}

void WolfTile::DestroyLinks(Match3BoardPiece& cell) {
    if (!WolfIsHole(cell) || !cell.AllowsTileFalling()) return;
    const Ref<Match3BoardPiece> above = FindValidNeighbor(-1, cell);
    // A hole without an ordinary cell both above and below carries no fall, so nothing is changed
    // and nothing is noted for CreateLinks to undo.
    if (!above || !FindValidNeighbor(+1, cell)) return;
    // Reached only while falling is allowed, so this stores true: the mark that this wolf owes the
    // hole a repair.
    pieceCachedAllowTileFalling = cell.AllowsTileFalling();
    cell.SetAllowTileFalling(false);
    above->SetLink(LinkType::Bottom, nullptr);
}

void WolfTile::CreateLinks(Match3BoardPiece& cell) {
    if (!WolfIsHole(cell) || !pieceCachedAllowTileFalling) return;
    const Ref<Match3BoardPiece> above = FindValidNeighbor(-1, cell);
    const Ref<Match3BoardPiece> below = FindValidNeighbor(+1, cell);
    if (!above || !below) return;
    above->SetLink(LinkType::Bottom, below);
    // Clears the mark as it restores the cell, so a second call does nothing.
    cell.SetAllowTileFalling(std::exchange(pieceCachedAllowTileFalling, false));
}

void WolfTile::OnWake() {
    NormalTile::OnWake();
    neighbours = NeighbourMatchesListener::AddTo(*this);
    neighbours->OnNeighborTileDestroy.Subscribe(this, &WolfTile::OnNeighbourDestroyed);
}

void WolfTile::InitComponent() {
    NormalTile::InitComponent();
    color = TileColorType::None;
    turnsLeftToJump = turnsToJump;
    scaleOnX = Object().LocalScale().x;
    scaleOnY = Object().LocalScale().y;
    // Starts invisible; the scale saved above is what the creation and jump tweens grow back to.
    Object().SetLocalScale(Vec3(0));
    if (!WolfController::Instance()) Match3BoardGameLogic::Instance()->Object().AddComponent<WolfController>();
}

void WolfTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    Tween::On(this, scaleCreateDuration).LocalScale({scaleOnX, scaleOnY, 0});
    DestroyLinks(*BoardPiece());
    ListenToNeighbours(true);
    SetAnimState(WolfAnimState::Idle);
    WolfController::Instance()->allWolves.emplace_back(*this);
    OnWolfTileCreated.Raise(*this);
}

void WolfTile::ListenToNeighbours(bool listen) { neighbours->ListenNeighborMatches(listen); }

void WolfTile::OnNeighbourDestroyed(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                    NormalTile& tile) {
    // Only a match drives the wolf off; a neighbour destroyed in another way leaves it alone.
    if (tile.IsMatched()) Destroy();
}

void WolfTile::SetAnimState(WolfAnimState state) {
    // Destroying is final: no later request can bring the wolf back to idling or jumping.
    // Repeating the current state doesn't restart its routine.
    if (currentAnimState == WolfAnimState::Destroying || currentAnimState == state) return;
    stateRoutine.Stop();
    currentAnimState = state;
    switch (state) {
        case WolfAnimState::Idle: stateRoutine = StartRoutine(WolfAnimStateIdle()); break;
        case WolfAnimState::Jumping: stateRoutine = StartRoutine(WolfAnimStateJumping()); break;
        case WolfAnimState::Destroying: stateRoutine = StartRoutine(WolfAnimStateDestroying()); break;
        default: break;
    }
}

Routine WolfTile::WolfAnimStateIdle() {
    // One wait and one clip for each entry into the state; it doesn't loop.
    co_await Seconds{Random::Range(minIdleTime, maxIdleTime)};
    OnWolfTileBeginIdle.Raise(*this);
    if (wolfAnimation) wolfAnimation->Play(idleAnimName);
}

Routine WolfTile::WolfAnimStateJumping() {
    SetIsMoving(true);
    // Deaf to matches from here until Land, which includes the staggered wait below.
    ListenToNeighbours(false);
    // Spreads the jumps out: at a delay of 0.2, the wolf with index 0 leaves at once and the one
    // with index 3 after 0.6 seconds.
    co_await Seconds{jumpDelay * static_cast<float>(wolfIndex)};
    jump = Tween::On(this, scaleDownDuration)
               .LocalScale(Vec3(0))
               .OnComplete(this, &WolfTile::Land)
               .Then(scaleUpDuration)
               .LocalScale({scaleOnX, scaleOnY, 0});
    co_await Seconds{jump.Duration()};
    turnsLeftToJump = turnsToJump;
    OnWolfTileFinishJump.Raise(*this);
    // Comes last because SetAnimState stops the state routine, which is this one.
    SetAnimState(WolfAnimState::Idle);
}

void WolfTile::Land() {
    SetIsMoving(false);
    // Looked up at landing rather than at take-off, so the choice fits the board as the earlier
    // jumpers left it. With no target the wolf grows back where it was.
    validJumpList = ValidTargets();
    if (validJumpList.empty()) {
        ListenToNeighbours(true);
        return;
    }
    const Ref<Match3BoardPiece> target = Random::Pick(validJumpList);
    const CellBlock block(*target);
    if (const Ref<NormalTile> tile = target->Tile()) {
        tile->Destroy();
        if (tile->IsDestroying()) tile->LeaveCell();
    }
    // If the tile took the hit and stayed, the wolf keeps its old cell.
    if (!target->HasTile()) {
        const Ref<Match3BoardPiece> from = BoardPiece();
        // The old hole must be mended before DestroyLinks below handles the new one, since a
        // single flag remembers the debt.
        CreateLinks(*from);
        from->SetTile(nullptr);
        target->SetTile(this);
        Object().SetLocalPosition(target->LocalPosition());
    }
    ListenToNeighbours(true);
    DestroyLinks(*BoardPiece());
}

// A wolf that dies in mid-jump lands nowhere, and gives its hole back the fall it took.
Routine WolfTile::WolfAnimStateDestroying() {
    // Stopping the state routine doesn't stop this tween, whose Land would otherwise still move
    // the dying wolf.
    jump.Stop();
    SetIsDestroying(true);
    ListenToNeighbours(false);
    CreateLinks(*BoardPiece());
    if (const Ref<WolfController> controller = WolfController::Instance()) {
        std::erase(controller->allWolves, Ref<WolfTile>(*this));
    }
    OnWolfTileBeginDestroy.Raise(*this);

    const float clipLength =
        wolfAnimation && wolfAnimation->HasClip(destroyAnimName) ? wolfAnimation->Length(destroyAnimName) : 0.f;
    if (wolfAnimation && clipLength > 0) wolfAnimation->Play(destroyAnimName);
    Tween::On(this, clipLength)
        .Position(Object().Position() + Vec3(deltaShake, 0, 0))
        .Delay(0.1f)
        .Shake(shakeAmplitude, shakePeriod);
    // Without a clip the length is 0 and only extraDelay is waited. With a one-second clip and the
    // default durations, the base removal comes after 1.05 + 0.25 = 1.3 seconds.
    co_await Seconds{clipLength + extraDelay};
    Tween::On(this, scaleDestroyDuration).LocalScale(Vec3(0));
    co_await Seconds{scaleDestroyDuration + extraDelay};
    // Calls the base directly, because this class's own TileDestroy only asks for the Destroying
    // state, which is already set.
    NormalTile::TileDestroy(false);
}
