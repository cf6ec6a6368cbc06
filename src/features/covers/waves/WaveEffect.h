#pragma once

#include <bitset>

#include "board/grid/Match3BoardPiece.h"
#include "board/tiles/DestroyEffect.h"
#include "features/covers/waves/WaveTileSides.h"

class AutoDestroyParticleSystem;
class ClipPlayer;
class Rotator;
class WaveTile;

/// A sailboat under way: it turns, rolls straight to the board's edge, hits what it passes, and splashes.
class WaveEffect : public DestroyEffect {
public:
    static void Describe(TypeBuilder<WaveEffect>& type);

    /// It rolls away from that side, which must be one of the four.
    void Launch(WaveTileSides waveTileHitDirection);

    /// Only compared and passed on, since the tile goes a frame after the launch.
    Ref<WaveTile> owner;

private:
    void OnWake() override;
    /// Answers how long the turn takes.
    float RotateWave();
    Routine MoveWave(float animationLength);
    void StartWheels();

    Vec3 GetWaveDirection() const;
    float GetSplashRotation() const;
    LineDirection GetOrthogonalHitDirection() const;
    float DistanceToEdge() const;
    bool IsStillOnBoard() const { return DistanceToEdge() > 0; }
    bool IsInSplashDistance() const { return DistanceToEdge() < distanceToMarginToStartSplash; }
    void SpawnSplashEffect() const;

    void OnTileHitByWave(NormalTile& tile);
    void OnBoardPieceHitByWave(Match3BoardPiece& boardPiece);
    int PlaceOnPath(BoardCoord position) const;
    bool IsBoardPositionMarkedAsUndestroyable(BoardCoord position) const;
    void MarkBoardPositionAsUndestroyable(BoardCoord position) { hitLockedTilesMask.set(PlaceOnPath(position)); }

    Ref<SceneObject> splashTemplate;
    /// The boat, with the clips of its turns.
    Ref<SceneObject> waveTransform;
    Ref<SceneObject> waveTriggerTransform;
    Ref<Rotator> smallWheelRotator;
    Ref<Rotator> bigWheelRotator;
    Ref<AutoDestroyParticleSystem> smallWheelParticles;
    Ref<AutoDestroyParticleSystem> bigWheelParticles;
    std::string waveRotationAnimationRootName = "sailboat_rotate";
    float waveSpeed = 4;
    float distanceToMarginToStartSplash = 0.75f;
    /// The sides that have a turn.
    std::vector<WaveTileSides> allowedCartRotations;

    // The board's edges, in the world.
    float topMarginOffset = 0;
    float rightMarginOffset = 0;
    float bottomMarginOffset = 0;
    float leftMarginOffset = 0;
    Ref<ClipPlayer> waveAnimations;
    WaveTileSides hitDirection = WaveTileSides::None;
    /// The places along its path where it has freed a locked tile, whose gem it spares.
    std::bitset<32> hitLockedTilesMask;
};
