/*
 * Runs a snowball from its first hit to its removal. Hits come from matched neighbours or from
 * sweeps, and PreDestroy counts them and refuses those that don't break the ball. On the breaking
 * hit the pre-destroy event lets the controller set the snow's target, which TileDestroy then
 * passes to the renderer. The tile itself is removed only when the snow has landed.
 */
#include "features/creatures/snowballs/SnowBallTile.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "features/creatures/snowballs/SnowBallTileRenderer.h"

REGISTER_TYPE(SnowBallTile, BrimoraNormalTile);

void SnowBallTile::Describe(TypeBuilder<SnowBallTile>& type) {
    type.Field("matchesToDestroy", &SnowBallTile::matchesToDestroy);
}

void SnowBallTile::InitComponent() {
    NormalTile::InitComponent();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &SnowBallTile::HandleOnNeighborTileDestroy);
    snowBallRenderer = GetComponentInChildren<SnowBallTileRenderer>();
    // Raised last, so subscribers meet a ball whose listener and renderer are already looked up.
    OnSnowBallTileCreated.Raise(*this);
}

void SnowBallTile::InitAfterAttachedToBoard() {
    BrimoraNormalTile::InitAfterAttachedToBoard();
    // It hears the cells beside wherever it falls.
    neighbourListener->ListenNeighborMatches(true);
}

void SnowBallTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                               NormalTile& tile) {
    // Only a neighbour that went in a match counts as a hit by this path.
    if (tile.IsMatched()) Destroy();
}

bool SnowBallTile::TileMustBeDestroyed() {
    ++countMatches;
    // Equality lets the ball break just once: with 2 needed, hit 1 fails, hit 2 breaks it and hit
    // 3 fails again.
    return countMatches == matchesToDestroy && !Match3BoardGameLogic::Instance()->LevelWon();
}

bool SnowBallTile::PreDestroy() {
    if (!TileMustBeDestroyed()) {
        if (snowBallRenderer) snowBallRenderer->ShowHits(countMatches);
        return false;
    }
    OnSnowBallTilePreDestroyed.Raise(*this);
    return Match3Tile::PreDestroy();
}

void SnowBallTile::TileDestroy(bool /*useEffect*/) {
    Match3BoardGameLogic::Instance()->UnsettleBoard();
    // The hold must be in place before the effect starts, since FinishBreak, which ends it, runs
    // at once when there is no renderer.
    breakHold.emplace();
    neighbourListener->OnNeighborTileDestroy.Unsubscribe(this, &SnowBallTile::HandleOnNeighborTileDestroy);
    if (snowBallRenderer) {
        snowBallRenderer->DoDestroyEffect(snowBallTargetPosition, [ball = Ref<SnowBallTile>(*this)] {
            if (ball) ball->FinishBreak();
        });
    } else {
        FinishBreak();
    }
    OnSnowBallTileDestroyed.Raise(*this);
}

void SnowBallTile::FinishBreak() {
    // The tile goes before the hold does, so the check sees the board without it.
    NormalTile::TileDestroy(false);
    // Releasing the hold asks for the settle check.
    breakHold.reset();
}

void SnowBallTile::RaiseEventTileMovingChanged() {
    if (snowBallRenderer && (!IsMoving() || isTileSwitching)) snowBallRenderer->PlayFallingEffect(false);
    BrimoraNormalTile::RaiseEventTileMovingChanged();
}
