/*
 * Settles a troll's gender when it is set up and reports its arrival, its gender and its end
 * through static events, from which the controller keeps its counts.
 */
#include "features/creatures/trollpairs/TrollPairsTile.h"

#include "engine/Engine.h"
#include "features/creatures/trollpairs/TrollPairsRenderer.h"

REGISTER_TYPE(TrollPairsTile, BrimoraNormalTile);

void TrollPairsTile::OnWake() {
    BrimoraNormalTile::OnWake();
    canBounce = false;
}

void TrollPairsTile::RaiseEventTileStartedActiveGravity() {
    BrimoraNormalTile::RaiseEventTileStartedActiveGravity();
    canBounce = false;
}

void TrollPairsTile::InitComponent() {
    BrimoraNormalTile::InitComponent();
    OnInitHeartTile.Raise(*this);
    heartRenderer = GetComponentInChildren<TrollPairsRenderer>();
    // A red or blue tile has its gender fixed by colour, whatever a listener of OnInitHeartTile
    // chose. In other colours that choice stands, or the renderer draws one.
    if (TileColor() == TileColorType::Red) gender = HeartGender::Female;
    if (TileColor() == TileColorType::Blue) gender = HeartGender::Male;
    if (heartRenderer) gender = static_cast<HeartGender>(heartRenderer->SelectGender(static_cast<int>(gender)));
    // Reached only without a renderer, since SelectGender never answers a negative number.
    if (gender == HeartGender::RandomGender)
        gender = Random::Range(0, 2) == 0 ? HeartGender::Male : HeartGender::Female;
    OnGenderHeartAssigned.Raise(*this);
}

void TrollPairsTile::RaiseEventTileMovingChanged() {
    // A troll that the player is swapping moves too, but it isn't falling.
    if (heartRenderer) heartRenderer->SetFalling(IsMoving() && !isTileSwitching);
    BrimoraNormalTile::RaiseEventTileMovingChanged();
}

void TrollPairsTile::TileDestroy(bool /*useEffect*/) {
    OnDestroyHeartTile.Raise(*this);
    NormalTile::TileDestroy(false);
}

bool TrollPairsTile::IsMatchWith(const NormalTile& otherTile) const {
    return TrackedCast<const TrollPairsTile>(&otherTile) && otherTile.TileColor() != TileColor();
}
