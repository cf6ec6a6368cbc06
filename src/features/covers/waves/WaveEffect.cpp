/*
 * Drives a wave from its launch to the edge of the board. The creator sets the owner and then
 * calls Launch, which plays the turn, if the side has one, and starts MoveWave; that routine rolls
 * the object on frame by frame, splashes once near the edge and destroys it. Meanwhile the trigger
 * listener reports the tiles and cells that the wave touches to the two hit handlers. The side it
 * was hit from decides the direction, the edge to reach and the line that tiles are told of.
 */
#include "features/covers/waves/WaveEffect.h"

#include "board/effects/TilesTriggerListener.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/Holds.h"
#include "board/view/Match3BoardRenderer.h"
#include "core/visual/effects/AutoDestroyParticleSystem.h"
#include "core/visual/motion/Rotator.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "features/covers/waves/WaveTile.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(WaveEffect, DestroyEffect);

namespace {

constexpr float splashLifeTime = 2;

struct Course {
    Vec3 direction;
    const char* turnSuffix;
    float splashDegrees;
};

// The side's number is the index, so the rows must keep the order of the enum: top, right, bottom,
// left. Each row moves away from its side, so a hit from the top goes down. A value beyond the
// table makes at() throw.
const Course& CourseFrom(WaveTileSides side) {
    static const std::array<Course, 4> courses{{
        {{0, -1, 0}, "_down", 90},
        {{-1, 0, 0}, "_left", 0},
        {{0, 1, 0}, "_top", 270},
        {{1, 0, 0}, "_right", 180},
    }};
    return courses.at(static_cast<size_t>(side));
}

}  // namespace

void WaveEffect::Describe(TypeBuilder<WaveEffect>& type) {
    type.Field("splashTemplate", &WaveEffect::splashTemplate)
        .Field("waveTransform", &WaveEffect::waveTransform)
        .Field("waveTriggerTransform", &WaveEffect::waveTriggerTransform)
        .Field("smallWheelRotator", &WaveEffect::smallWheelRotator)
        .Field("bigWheelRotator", &WaveEffect::bigWheelRotator)
        .Field("smallWheelParticles", &WaveEffect::smallWheelParticles)
        .Field("bigWheelParticles", &WaveEffect::bigWheelParticles)
        .Field("waveRotationAnimationRootName", &WaveEffect::waveRotationAnimationRootName)
        .Field("waveSpeed", &WaveEffect::waveSpeed)
        .Field("distanceToMarginToStartSplash", &WaveEffect::distanceToMarginToStartSplash)
        .Field("allowedCartRotations", &WaveEffect::allowedCartRotations);
}

void WaveEffect::OnWake() {
    DestroyEffect::OnWake();
    waveAnimations = waveTransform->GetComponent<ClipPlayer>();
    TilesTriggerListener& listener = *waveTriggerTransform->GetComponent<TilesTriggerListener>();
    listener.OnTileEntered.Subscribe(this, &WaveEffect::OnTileHitByWave);
    listener.OnBoardPieceEntered.Subscribe(this, &WaveEffect::OnBoardPieceHitByWave);

    const CellList& cells = Match3BoardRenderer::Instance()->Board().Cells();
    // The first cell is taken as the top left and the last as the bottom right, and the edges lie
    // half a cell beyond their centres. With a top centre at y = 4 and a half distance of 0.5, the
    // top edge is at 4.5.
    const Vec3 topLeft = cells.front()->WorldPosition();
    const Vec3 bottomRight = cells.back()->WorldPosition();
    topMarginOffset = topLeft.y + Match3BoardRenderer::halfVertTileDistance;
    rightMarginOffset = bottomRight.x + Match3BoardRenderer::halfHorizTileDistance;
    bottomMarginOffset = bottomRight.y - Match3BoardRenderer::halfVertTileDistance;
    leftMarginOffset = topLeft.x - Match3BoardRenderer::halfHorizTileDistance;
}

void WaveEffect::Launch(WaveTileSides waveTileHitDirection) {
    if (!IsOneSide(waveTileHitDirection)) {
        Log::Error("[WaveEffect] IsStillOnBoard shouldn't be called with hitDirection not assigned");
        return Object().Destroy();
    }
    // Set first, since the turn and the movement both read it.
    hitDirection = waveTileHitDirection;
    StartRoutine(MoveWave(RotateWave()));
}

float WaveEffect::RotateWave() {
    if (std::ranges::find(allowedCartRotations, hitDirection) == allowedCartRotations.end()) return 0;
    // The suffix tells where the wave goes, not where it was hit: from the top, the default root
    // name gives sailboat_rotate_down.
    const std::string clip = waveRotationAnimationRootName + CourseFrom(hitDirection).turnSuffix;
    waveAnimations->Play(clip);
    return waveAnimations->Length(clip);
}

Routine WaveEffect::MoveWave(float animationLength) {
    // Lives as long as the routine, so the board is held through the turn and the whole roll.
    const BoardHold hold;
    co_await Seconds{animationLength};
    WaveTile::OnWaveTileMoveStart.Raise(owner);
    StartWheels();

    bool hasSplashed = false;
    while (IsStillOnBoard()) {
        Object().SetLocalPosition(Object().LocalPosition() + GetWaveDirection() * (waveSpeed * Time::Delta()));
        // The check follows the step, so even a long frame that jumps past the edge still
        // splashes. The exchange is reached only within the splash distance, and lets just the
        // first time through.
        if (IsInSplashDistance() && !std::exchange(hasSplashed, true)) SpawnSplashEffect();
        co_await NextFrame{};
    }
    // Taken off before the destruction, so that particles still in the air do not vanish with the
    // wave.
    smallWheelParticles->DetatchFromParent();
    bigWheelParticles->DetatchFromParent();
    Object().Destroy();
}

void WaveEffect::StartWheels() {
    for (const Ref<Rotator>& wheel : {smallWheelRotator, bigWheelRotator}) {
        if (GetWaveDirection().x < 0) wheel->rotate.z = -wheel->rotate.z;
        wheel->SetEnabled(true);
    }
}

Vec3 WaveEffect::GetWaveDirection() const { return CourseFrom(hitDirection).direction; }

float WaveEffect::GetSplashRotation() const { return CourseFrom(hitDirection).splashDegrees; }

// This is the line along which the wave rolls: vertical when it was hit from the top or bottom.
LineDirection WaveEffect::GetOrthogonalHitDirection() const {
    const bool isVertical = hitDirection == WaveTileSides::Top || hitDirection == WaveTileSides::Bottom;
    return isVertical ? LineDirection::Vertical : LineDirection::Horizontal;
}

float WaveEffect::DistanceToEdge() const {
    const Vec3 position = Object().Position();
    switch (hitDirection) {
        case WaveTileSides::Top: return position.y - bottomMarginOffset;
        case WaveTileSides::Right: return position.x - leftMarginOffset;
        case WaveTileSides::Bottom: return topMarginOffset - position.y;
        default: return rightMarginOffset - position.x;
    }
}

void WaveEffect::SpawnSplashEffect() const {
    // Adding the distance still to go puts the splash on the edge itself; a negative one brings it
    // back there.
    const Vec3 atEdge = Object().Position() + GetWaveDirection() * DistanceToEdge();
    const Ref<SceneObject> splash = Instantiate(splashTemplate, {.position = atEdge + splashTemplate->LocalPosition()});
    splash->SetLocalEulerAngles({0, 0, GetSplashRotation()});
    splash->DestroyAfter(splashLifeTime);
}

void WaveEffect::OnTileHitByWave(NormalTile& tile) {
    const Ref<NormalTile> hit = tile;
    if (!tile.BoardPiece() || hit.Is<TimeBombTile>()) return;
    const BoardCoord position = tile.BoardPiece()->BoardPosition();
    if (IsBoardPositionMarkedAsUndestroyable(position)) return;
    if (const Ref<WaveTile> boat = hit.As<WaveTile>()) return boat->WaitMoving(GetOrthogonalHitDirection());

    tile.OnLineHit(GetOrthogonalHitDirection(), {});
    // Marked before Destroy, so that the gem is already spared if the trigger reports it straight
    // away.
    if (IsOfKind(hit, TileSpawnType::LockedTile)) MarkBoardPositionAsUndestroyable(position);
    tile.Destroy();
}

void WaveEffect::OnBoardPieceHitByWave(Match3BoardPiece& boardPiece) {
    // The boat that launched the wave may still stand on its cell, which then counts as empty.
    // Under another tile the cell loses no layer here, but its cover is removed in either case.
    if (!boardPiece.HasTile() || boardPiece.Tile() == owner) boardPiece.LoseLayer();
    boardPiece.RemoveCover();
}

// The wave keeps to one row or column, so a single number tells its cells apart. It must be from 0
// to 31 to fit the mask.
int WaveEffect::PlaceOnPath(BoardCoord position) const {
    return GetOrthogonalHitDirection() == LineDirection::Vertical ? position.row : position.col;
}

bool WaveEffect::IsBoardPositionMarkedAsUndestroyable(BoardCoord position) const {
    return hitLockedTilesMask[PlaceOnPath(position)];
}
