/*
 * Grows a trigger column down from the cloud, then draws its upper end down after it, striking
 * tiles and cells as they enter. Rain runs the effect from start to end under a board hold, and
 * the trigger callbacks do the damage while it resizes the column. At the end it lets the owner
 * rain again and destroys its own object.
 */
#include "features/covers/clouds/RainEffect.h"

#include "board/effects/TilesTriggerListener.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/Holds.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "features/covers/clouds/CloudTile.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(RainEffect, DestroyEffect);

void RainEffect::Describe(TypeBuilder<RainEffect>& type) {
    type.Field("particlesRainingEffect", &RainEffect::particlesRainingEffect)
        .Field("triggerListener", &RainEffect::triggerListener)
        .Field("rainTransform", &RainEffect::rainTransform)
        .Field("rainSpeed", &RainEffect::rainSpeed);
}

void RainEffect::OnWake() {
    DestroyEffect::OnWake();
    triggerListener->OnTileEntered.Subscribe(this, &RainEffect::OnTileHitByRain);
    triggerListener->OnBoardPieceEntered.Subscribe(this, &RainEffect::OnBoardPieceHitByRain);
    rainTransform->SetLocalPosition(rainTransform->LocalPosition() - Axis::up * Match3BoardRenderer::vertTileDistance);
}

Routine RainEffect::Rain(float length) {
    constexpr float gatheringSeconds = 0.2f;
    const BoardHold hold;
    // The drops fall with the column and end where it does.
    particlesRainingEffect->startSpeed = rainSpeed;
    particlesRainingEffect->startLifetime = length / rainSpeed;
    particlesRainingEffect->Play();
    co_await Seconds{gatheringSeconds};

    float distance = 0;
    while (distance < length) {
        const float step = rainSpeed * Time::Delta();
        distance += step;
        ResizeColumn(step);
        co_await NextFrame{};
    }
    particlesRainingEffect->Stop();
    while (distance > 0) {
        const float step = rainSpeed * Time::Delta();
        distance -= step;
        ResizeColumn(-step);
        co_await NextFrame{};
    }
    if (owner) owner->isRaining = false;
    Object().Destroy();
}

// Scaling alone would move both ends. A growth of 0.2 adds 0.2 to the height and lowers the middle
// by 0.1, so the top stays; -0.2 lowers the middle by 0.1 again, so the bottom stays.
void RainEffect::ResizeColumn(float growth) {
    rainTransform->SetLocalScale(rainTransform->LocalScale() + Axis::up * growth);
    rainTransform->SetLocalPosition(rainTransform->LocalPosition() - Axis::up * (std::abs(growth) / 2));
}

void RainEffect::OnTileHitByRain(NormalTile& tile) {
    const Ref<NormalTile> hit = tile;
    if (!tile.BoardPiece() || tile.IsDestroying() || tile.IsBrimora() || hit.Is<TimeBombTile>()) return;
    tile.OnLineHit(LineDirection::Vertical, {});

    const BoardCoord position = tile.BoardPiece()->BoardPosition();
    // Tested before the mark is made, so a locked tile in row 4 is still destroyed and marks its
    // row; a tile met later in row 4 takes the line hit but is not destroyed, which spares the one
    // just freed.
    if (IsBoardPositionMarkedAsUndestroyable(position)) return;
    if (IsOfKind(hit, TileSpawnType::LockedTile)) MarkBoardPositionAsUndestroyable(position);
    if (HitPoints* fire = AnswersOf<HitPoints>(hit, TileSpawnType::FireTile)) {
        fire->SetHP(fire->HP() - 1);
    } else {
        tile.Destroy();
    }
}

void RainEffect::OnBoardPieceHitByRain(Match3BoardPiece& cell) {
    // A tile shields the layer beneath it, but not the cover.
    if (!cell.HasTile()) cell.LoseLayer();
    cell.RemoveCover();
}
