#pragma once

#include "board/grid/Match3BoardPiece.h"

class FireworksWheelTile;
class ParticleSystem;
class Renderer;
class TextRenderer;

/// Rolls a wheel across the board and gives it its look: the spinners whirl faster while it rolls, and the disc swells
/// each time it loses a hit point.
class FireworksWheelTileAnimator {
public:
    enum class EatingMode { NotEating, Eating, JustAte };

    explicit FireworksWheelTileAnimator(FireworksWheelTile& owner);

    void Advance(const Ref<Match3BoardPiece>& hovered, Vec3 direction);
    void AlignTileOnTheCenterOfTheBoardPiece(const Ref<Match3BoardPiece>& hovered, float distanceToAdvance,
                                             Vec3 direction);
    Vec3 GetAlignMovingDirection(const Ref<Match3BoardPiece>& hovered, Vec3 direction) const;
    void UpdateAnimation(bool isSpinning);
    void UpdateFireworksAnimation(bool isSpinning);
    void SpeedUpAnimation();
    void SlowDownAnimation();
    void UpdateEatingAnimation();
    float UpdateParameterAcceleration(float current, float target, float source) const;
    static float UpdateParameterSpeed(float current, float threshold, float increment, bool isTheGreaterOne);

    EatingMode eatingStatus = EatingMode::NotEating;
    float spinMovingSpeed = 0;
    float spinMovingSpeedIncrement = 0;

    float baseDiscScale = 1;
    float discScale = 1;
    float baseHPScale = 1;
    float HPScale = 1;
    float eatingDiscScalingSpeed = 1.025f;
    float eatingDiscMaxScale = 2;
    float animationsBlendDuration = 1;

    float spinnersRotationSpeed = 0;
    float spinnersRotationSpeedIncrement = 0;
    float spinnersScale = 0;
    float spinnersScaleIncrement = 0;
    float spinnersMaterialScrollY = 0;
    float spinnersMaterialScrollYIncrement = 0;
    float particlesStartLifetime = 0;
    float particlesStartLifetimeIncrement = 0;
    float particlesStartSpeed = 0;
    float particlesStartSpeedIncrement = 0;

    float rotationSpeedIdle = 180;
    float rotationSpeedSpinning = 1800;
    float fireworksScaleIdle = 0.8f;
    float fireworksScaleSpinningSmall = 1;
    float fireworksScaleSpinningBig = 1.1f;
    float fireworksScrollSpeedIdle = -2;
    float fireworksScrollSpeedSpinning = -3;
    float particlesLifetimeIdle = 1;
    float particlesLifetimeSpinning = 1.5f;
    float particlesSpeedIdle = 0.3f;
    float particlesSpeedSpinning = 0.5f;

private:
    /// Moves one look parameter towards its goal, at a rate that reaches it from the other end in the blend time.
    void Blend(float& value, float& increment, float goal, float from);

    Ref<SceneObject> tile;
    Ref<TextRenderer> label;
    Ref<SceneObject> model;
    Ref<SceneObject> disc;
    Ref<SceneObject> spinnersScaleTransform;
    Ref<Renderer> spinnersRenderer;
    Ref<ParticleSystem> sparks;
};
