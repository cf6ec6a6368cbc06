/*
 * Runs a troll that walks down the board by itself, crushes tiles in its way and wakes up when its
 * hit points are gone. A new move allows it one walk, which starts once the board has settled
 * unless the troll was hit. Matches beside it and sweeping effects push it or make it shake, and
 * both walks and pushes go through MoveTileTo. It ends in one of two ways: Drop takes it out
 * through an exit, or WakeUp plays the last clips and destroys it.
 */
#include "features/creatures/trolls/TrollTile.h"

#include "board/effects/TileBombDestroyEffect.h"
#include "board/effects/WinterchillEffect.h"
#include "board/level_text/LevelGrammar.h"
#include "board/moves/BoardShuffleController.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "features/kit/DropTile.h"
#include "features/kit/DropperBehaviour.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(TrollTile, NormalTile);
REGISTER_TYPE(TrollColliderBehavior, Component);
REGISTER_TYPE(TrollTileSndEvents, Component);

namespace {

const GrammarEntry trollCode{TileCodeRow{.code = 18, .kind = TileSpawnType::TrollTile, .isColorless = true}};
const SoundRow moveSound{TrollTile::OnTrollMove, GameConstants::SonvardEvents::RoseMove};
const SoundRow trollHitSound{TrollTile::OnTrollHit, GameConstants::SonvardEvents::RoseBloom};

bool TrollIsGameOver() { return Match3BoardGameLogic::Instance()->IsGameOver(); }

/// A troll is never pushed downwards.
std::optional<LinkType> PushOf(TileMoveDirection direction) {
    switch (direction) {
        case TileMoveDirection::Left: return LinkType::Left;
        case TileMoveDirection::Top: return LinkType::Top;
        case TileMoveDirection::Right: return LinkType::Right;
        default: return std::nullopt;
    }
}

}  // namespace

void TrollTile::TilePoints::Describe(TypeBuilder<TilePoints>& type) {
    type.Field("hp", &TilePoints::hp).Field("points", &TilePoints::points);
}

void TrollTile::Describe(TypeBuilder<TrollTile>& type) {
    type.Field("maxHP", &TrollTile::maxHP)
        .Field("moveDuration", &TrollTile::moveDuration)
        .Field("tileDropAnimDelay", &TrollTile::tileDropAnimDelay)
        .Field("verticalDropFactor", &TrollTile::verticalDropFactor)
        .Field("destroyDelay", &TrollTile::destroyDelay)
        .Field("tilePoints", &TrollTile::tilePoints)
        .Field("moveAnimationTrigger", &TrollTile::moveAnimationTrigger)
        .Field("beforeLastAnimatorStateName", &TrollTile::beforeLastAnimatorStateName);
}

// Listeners of OnTrollHit still see the old hit points, as the event comes before the change.
// OnTrollDestroyed comes with the last hit, while the troll is still on the board waking up.
void TrollTile::SetHP(int value) {
    OnTrollHit.Raise(*this);
    remainingHP = value;
    if (value == 0) OnTrollDestroyed.Raise(*this);
}

int TrollTile::ExitKinds() const { return SimpleDropper; }

// It leaves at the end of the first settled turn after a move, not as it arrives.
bool TrollTile::OnExitTurnEnded(Component& /*exit*/) {
    TryDrop();
    return true;
}

void TrollTile::TryDrop() {
    // It must not be leaving already, must have its walk of this move still unused, and must be
    // neither hit nor waking.
    if (!isDropping && canMove && !wasHit && !isWaking) StartRoutine(Drop());
}

void TrollTile::OnSwept(Collider& volume, TileMoveDirection moveDir) {
    const Ref<SceneObject> effect = volume.Object().Parent();
    if (!effect || !IsInPlace()) return;
    const Ref<WinterchillEffect> line = effect->GetComponent<WinterchillEffect>();
    if (!line && !effect->GetComponent<TileBombDestroyEffect>()) return;
    // One sweep can touch the troll with several colliders. A line effect is remembered by its
    // owner and a bomb by its collider, and a second touch by the same one ends here.
    if (!sweptBy.insert(line ? Ref<Component>(line->owner) : Ref<Component>(volume)).second) return;

    // The hit point goes later, when the sweep destroys what it has touched.
    wasHit = true;
    if (remainingHP < 1) {
        canBeDropped = false;
        tileModelTransform->SetLocalPosition(tileModelLocalPos);
        // A push that isn't possible, because the sweep goes down or the cell is closed to it,
        // becomes a shake.
        StartWaking();
    } else if (const std::optional<LinkType> push = PushOf(moveDir); !push || !MoveTileTo(*push)) {
        Shake();
    }
}

void TrollTile::InitComponent() {
    NormalTile::InitComponent();
    // Kept so that FinishMove can turn the model back after a hop.
    modelRotation = tileModelTransform->LocalRotation();
    animator = GetComponent<Animator>();
    isTileIgnoredByAntiMatchSystems = true;
    // It doesn't fall with the gems; it changes cells through MoveTileTo.
    gravityEnabled = false;
    OnTrollSpawned.Raise(*this);
}

void TrollTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    if (!HasReachedBoardPieceArea()) HopToCell();
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &TrollTile::OnNewMove);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &TrollTile::OnPostStableBoard);
    isTileIgnoredByAntiMatchSystems = true;
    ListenToNeighbors();
}

void TrollTile::RaiseEventTileMovingChanged() {
    ListenToNeighbors();
    NormalTile::RaiseEventTileMovingChanged();
}

bool TrollTile::PreDestroy() {
    canMove = false;
    // A destroy costs one hit point and goes no further while any are left: from 2 the troll drops
    // to 1 and answers false, from 1 it reaches 0 and goes on to the base. The Destroy at the end
    // of WakeUp finds 0 and takes nothing more.
    if (!wasDropped && remainingHP > 0) {
        SetHP(remainingHP - 1);
        wasHit = true;
        // A troll that has just been pushed is still hopping, and FinishMove will score the hit,
        // so it needs no shake unless this was the last one.
        if (!moved || remainingHP == 0) Shake();
        if (remainingHP > 0) return false;
    }
    canBeDropped = false;
    return NormalTile::PreDestroy();
}

void TrollTile::TileDestroy(bool /*useEffect*/) {
    Match3BoardGameLogic::OnPostStableBoard.UnsubscribeAll(this);
    // Undoes BlockCell, or the cell would stay blocked after the troll is gone.
    if (IsOnItsCell()) BoardPiece()->SetIsBlocked(false);
    NormalTile::TileDestroy(false);
}

void TrollTile::OnWake() {
    NormalTile::OnWake();
    remainingHP = maxHP;
    neighbours = NeighbourMatchesListener::AddTo(*this);
    neighbours->OnNeighborTileDestroy.Subscribe(this, &TrollTile::OnNeighborMatched);
}

// Only while it stands still.
void TrollTile::ListenToNeighbors() { neighbours->ListenNeighborMatches(!IsMoving() && BoardPiece()); }

void TrollTile::OnNewMove() {
    wasHit = false;
    if (!TrollIsGameOver()) canMove = true;
}

void TrollTile::OnPostStableBoard() {
    if (wasHit || !canMove || isWaking) return;
    // Used up at once, so that the board settling again within the same move starts no second
    // walk.
    canMove = false;
    walk = StartRoutine(Walk());
}

void TrollTile::OnNeighborMatched(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& cell, NormalTile& tile) {
    // Only a matched neighbour counts as a hit; one destroyed in another way doesn't.
    if (!tile.IsMatched()) return;
    wasHit = true;
    moved = false;
    if (wasDropped || remainingHP <= 0) return;
    SetHP(remainingHP - 1);
    if (remainingHP <= 0) return StartWaking();

    for (const LinkType push : {LinkType::Top, LinkType::Right, LinkType::Left}) {
        // The troll is pushed away from the match: one below sends it up, one on its left sends it
        // right. A match above finds no direction here, so the troll shakes instead.
        if (BoardPiece()->GetNeighbor(Opposite(push)) != &cell) continue;
        moved = MoveTileTo(push);
        break;
    }
    if (!moved) Shake();
}

Routine TrollTile::Walk() {
    co_await EndOfFrame{};
    while (BoardShuffleController::IsReshuffling()) co_await NextFrame{};
    // Checked again, as the game may have ended or the troll begun to wake during the waits above.
    if (TrollIsGameOver() || isWaking) co_return;
    if (!MoveTileTo(LinkType::Bottom)) {
        // Straight down comes first. If that fails, a coin toss picks the diagonal to try first,
        // so that trolls don't favour one side.
        const bool isRightFirst = Random::Value() <= 0.5f;
        if (!MoveTileTo(isRightFirst ? LinkType::BottomRight : LinkType::BottomLeft)) {
            MoveTileTo(isRightFirst ? LinkType::BottomLeft : LinkType::BottomRight);
        }
    }
    moved = false;
}

bool TrollTile::MoveTileTo(LinkType direction) {
    const Ref<Match3BoardPiece> from = BoardPiece();
    const Ref<Match3BoardPiece> target = from->GetNeighbor(direction);
    if (!target || target->IsEmpty() || isDropping || TrollIsGameOver()) return false;
    CrushTileOn(*target);
    // What it crushed may have left a special tile there, or hit the troll in turn.
    if (target->HasTile() || BoardPiece() != from || !IsInPlace() || isWaking) return false;

    // The cell changes before the hop, because HopToCell heads for whatever BoardPiece() then
    // answers.
    from->SetTile(nullptr);
    target->SetTile(this);
    if (animator) animator->SetTrigger(moveAnimationTrigger);
    HopToCell();
    Match3BoardGameLogic::Instance()->UnsettleBoard();
    SetIsMoving(true);
    return true;
}

void TrollTile::CrushTileOn(Match3BoardPiece& target) {
    const Ref<NormalTile> tile = target.Tile();
    if (!tile || !tile->defaultIsUserMoveable || !tile->isDestructible) return;
    // A rose that a hit would only open further is no tile to crush.
    if (const HitPoints* rose = AnswersOf<HitPoints>(tile, TileSpawnType::RoseTile);
        rose && rose->HP() < rose->MaxHP() - 1) {
        // Of roses with a MaxHP of 3, one at HP 1 is spared, and one at 2 can be crushed.
        return;
    }
    // A gift box would only lose a lock, and a lantern stands where it is.
    if (IsOfKind(tile, TileSpawnType::GiftBoxTile) || IsOfKind(tile, TileSpawnType::LightTile)) return;
    if (const Ref<BombTile> bomb = tile.As<BombTile>()) bomb->spawnTimeBomb = false;
    // Or a spawner would fill the cell before the troll is on it.
    const CellBlock block(target);
    tile->Destroy();
    // A tile that survived the hit keeps its cell, and MoveTileTo then gives up the step.
    if (tile->IsDestroying()) tile->LeaveCell();
}

void TrollTile::HopToCell() {
    OnTrollMove.Raise(*this);
    // A push can come during an earlier hop; two tweens at once would pull the troll to different
    // cells.
    hop.Stop();
    hop = Tween::On(this, moveDuration)
              .LocalPosition(BoardPiece()->LocalPosition())
              .OnComplete(this, &TrollTile::FinishMove);
}

void TrollTile::FinishMove() {
    ScoreHit();
    SetIsMoving(false);
    // Must follow SetIsMoving(false), since a moving troll doesn't listen to its neighbours.
    ListenToNeighbors();
    moved = false;
    tileModelTransform->SetLocalRotation(modelRotation);
    BlockCell();
}

void TrollTile::Shake() {
    BlockCell();
    moved = false;
    ScoreHit();
}

void TrollTile::BlockCell() {
    if (IsOnItsCell()) BoardPiece()->SetIsBlocked(true);
}

void TrollTile::ScoreHit() {
    const bool isLastHit = remainingHP <= 0;
    // The last hit scores once, however often Shake, FinishMove and WakeUp come by; exchange
    // answers true from the second time on. Other hits score only while wasHit is set.
    if (isLastHit ? std::exchange(hasScoredLastHit, true) : !wasHit) return;
    const auto record = std::ranges::find(tilePoints, remainingHP, &TilePoints::hp);
    addedScore = false;
    // A number of hit points without a record in tilePoints scores nothing.
    numPoints = record == tilePoints.end() ? 0 : record->points;
    AddScore();
    // The last hit is left out because WakeUp steps the animator down to 0 itself.
    if (animator && !isLastHit) animator->SetInteger("hp", remainingHP);
}

void TrollTile::StartWaking() {
    // Several hits may ask for it, but only the first starts the routine.
    if (!std::exchange(isWaking, true)) StartRoutine(WakeUp());
}

Routine TrollTile::WakeUp() {
    BlockCell();
    ScoreHit();
    if (animator) {
        // Two hits in a row can skip a stage, and the last clip starts only from the one before it.
        animator->SetInteger("hp", 1);
        while (animator->CurrentState().name != beforeLastAnimatorStateName) co_await NextFrame{};
        animator->SetInteger("hp", 0);
        // The animator needs a frame to enter the last clip; read at once, the length would be
        // that of the clip before.
        co_await NextFrame{};
        co_await Seconds{animator->CurrentState().length};
    }
    co_await Seconds{destroyDelay};
    Destroy();
    Match3BoardGameLogic::Instance()->UnsettleBoard();
}

Routine TrollTile::Drop() {
    // Set before the first wait, so that TryDrop starts no second drop and MoveTileTo refuses
    // further steps.
    isDropping = true;
    while (IsMoving() || IsDestroying() || !canBeDropped) co_await NextFrame{};
    OnTrollMove.Raise(*this);
    SlideOutOfBoard(*this, Object().LocalScale().y * verticalDropFactor, tileDropAnimDelay).OnComplete([this] {
        Object().Destroy();
    });
    // It is gone as far as the board goes: no sweep reaches it on its way out.
    SetIsDestroying(true);
    LeaveCell();
    wasDropped = true;
    // Raised as the slide begins, so listeners don't wait for the troll to be out of sight.
    OnTrollDropped.Raise(*this);
}

void TrollColliderBehavior::Describe(TypeBuilder<TrollColliderBehavior>& type) {
    type.Field("moveDir", &TrollColliderBehavior::moveDir);
}

void TrollColliderBehavior::OnTriggerEnter(Collider& other) {
    // Each collider carries its own direction, so the one that is touched decides which way the
    // troll is pushed.
    GetComponentInParent<TrollTile>()->OnSwept(other, moveDir);
}

void TrollTileSndEvents::Describe(TypeBuilder<TrollTileSndEvents>& type) {
    type.Field("troll", &TrollTileSndEvents::troll)
        .Method("RaiseOnTrollBlinkStart", &TrollTileSndEvents::RaiseOnTrollBlinkStart);
}
