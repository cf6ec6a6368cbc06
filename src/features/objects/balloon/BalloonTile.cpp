/*
 * Turns matches beside the balloon and hits on it into lost hit points, and pops it when they
 * reach 0. The different ways to damage it all end in SetHP, which starts DestroyBalloon once. The
 * neighbour listener is switched off while the balloon moves and renewed when it comes to rest or
 * has been swapped, so that it goes by the cell the balloon stands on.
 */
#include "features/objects/balloon/BalloonTile.h"

#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

REGISTER_TYPE(BalloonTile, NormalTile);

namespace {

const GrammarEntry balloonCode{TileCodeRow{.code = 28, .kind = TileSpawnType::BalloonTile, .isColorless = true}};
const SoundRow popSound{BalloonTile::OnBalloonTilePop, PooledSound{.id = "balloon_pop_sfx", .randomPitch = true}};

/// In front of the board.
constexpr Vec3 balloonEffectOffset{0, 0, -10};

}  // namespace

void BalloonTile::Describe(TypeBuilder<BalloonTile>& type) {
    type.Field("maxHP", &BalloonTile::maxHP).Field("balloonEffect", &BalloonTile::balloonEffect);
}

void BalloonTile::OnWake() {
    NormalTile::OnWake();
    currentHP = maxHP;
    neighbours = NeighbourMatchesListener::AddTo(*this);
    neighbours->OnNeighborTileDestroy.Subscribe(this, &BalloonTile::OnNeighborDestroyed);
}

void BalloonTile::OnDestroy() {
    if (neighbours) ClearNeighborSubscription();
    NormalTile::OnDestroy();
}

void BalloonTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    RenewNeighborSubscription();
}

void BalloonTile::RaiseEventTileMovingChanged() {
    NormalTile::RaiseEventTileMovingChanged();
    if (IsMoving()) {
        ClearNeighborSubscription();
    } else {
        RenewNeighborSubscription();
    }
}

void BalloonTile::RaiseEventSwitchSuccess(NormalTile& neighborTile) {
    NormalTile::RaiseEventSwitchSuccess(neighborTile);
    RenewNeighborSubscription();
}

// Nothing is listened to while the balloon moves, has no cell or has popped. Switching off first
// makes a listener that is already on start afresh.
void BalloonTile::RenewNeighborSubscription() {
    if (IsMoving() || !BoardPiece() || currentHP <= 0) return;
    neighbours->ListenNeighborMatches(false);
    neighbours->ListenNeighborMatches(true);
}

void BalloonTile::ClearNeighborSubscription() { neighbours->ListenNeighborMatches(false); }

// Only a live tile that goes in a match costs a hit point; one destroyed in another way does not.
void BalloonTile::OnNeighborDestroyed(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                      NormalTile& tile) {
    if (tile.IsAlive() && tile.IsMatched()) SetHP(currentHP - 1);
}

bool BalloonTile::PreDestroy() {
    SetHP(currentHP - 1);
    return false;
}

void BalloonTile::TileDestroy(bool /*useEffect*/) { SetHP(currentHP - 1); }

// The first check keeps a popped balloon from popping again when more hits arrive before it is
// gone. The hits in this class take off one at a time, so they land on 0 exactly: with maxHP 2,
// the first leaves 1 and the second pops it.
void BalloonTile::SetHP(int value) {
    if (currentHP <= 0) return;
    currentHP = value;
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetInteger("hp", std::max(currentHP, 0));
    if (currentHP != 0) return;
    ClearNeighborSubscription();
    StartRoutine(DestroyBalloon());
}

// The destroying mark comes first, so that Freeze already refuses during the frame of waiting. The
// last call names AbstractTile because this class's own TileDestroy only goes to SetHP, which
// ignores writes at 0 and would leave the balloon on the board.
Routine BalloonTile::DestroyBalloon() {
    SetIsDestroying(true);
    RemoveFrostLayer();
    RaiseOnBalloonTilePop();
    SpawnBalloonEffect();
    co_await NextFrame{};
    // Past the ordinary path: no points, and nothing beside it hears of it.
    AbstractTile::TileDestroy(false);
}

// A layered cell loses one layer; another kind of cell loses its cover instead.
void BalloonTile::RemoveFrostLayer() {
    const Ref<Match3BoardPiece>& cell = BoardPiece();
    if (!cell) return;
    if (cell.As<LayeredBoardPiece>()) {
        cell->LoseLayer();
    } else {
        cell->RemoveCover();
    }
}

void BalloonTile::SpawnBalloonEffect() {
    if (!balloonEffect) return;
    Instantiate(balloonEffect, Placement{.position = WorldPosition() + balloonEffectOffset});
}
