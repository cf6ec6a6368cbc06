/*
 * Moves a rolling wheel and eases its look between an idle and a spinning set of values. Advance
 * moves the tile and pulls it onto the centre line of its row or column, while UpdateAnimation
 * blends the spinner, scroll and spark values, writes them to the scene and then plays the disc's
 * swelling. Both ease through UpdateParameterAcceleration and then UpdateParameterSpeed, in that
 * order, because the second adds the increment the first returns. Apart from the tile, a missing
 * scene part is skipped.
 */
#include "features/objects/fireworks_wheel/FireworksWheelTileAnimator.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"
#include "features/objects/fireworks_wheel/FireworksWheelTile.h"

namespace {

constexpr float topSpeed = 4;

}  // namespace

// The owner's cached parts are taken once, here, so they must be set before this object is built;
// one that is found later stays null in this class. The present x scales become the rest sizes
// that UpdateEatingAnimation returns to.
FireworksWheelTileAnimator::FireworksWheelTileAnimator(FireworksWheelTile& owner)
    : tile(owner.Object()),
      label(owner.HPlabel),
      model(owner.cachedModelTransform),
      disc(owner.cachedDiscTransform),
      spinnersScaleTransform(owner.cachedSpinnersScaleTransform),
      spinnersRenderer(owner.cachedSpinnersRenderer),
      sparks(owner.cachedParticleSystem) {
    if (disc) baseDiscScale = discScale = disc->LocalScale().x;
    if (label) baseHPScale = HPScale = label->Object().LocalScale().x;
}

// The speed climbs by topSpeed times the frame time: at 1/60 s it gains about 0.067 a frame and
// reaches 4 after one second. The spinning controller zeroes it at each start and landing but not
// at a bounce, so a wheel that turns back keeps its speed.
void FireworksWheelTileAnimator::Advance(const Ref<Match3BoardPiece>& hovered, Vec3 direction) {
    spinMovingSpeedIncrement = UpdateParameterAcceleration(spinMovingSpeedIncrement, topSpeed, 0);
    spinMovingSpeed = UpdateParameterSpeed(spinMovingSpeed, topSpeed, spinMovingSpeedIncrement, true);
    const float step = spinMovingSpeed * Time::Delta();
    tile->SetLocalPosition(tile->LocalPosition() + direction * step);
    if (hovered) AlignTileOnTheCenterOfTheBoardPiece(hovered, step, direction);
}

void FireworksWheelTileAnimator::AlignTileOnTheCenterOfTheBoardPiece(const Ref<Match3BoardPiece>& hovered,
                                                                     float distanceToAdvance, Vec3 direction) {
    const Vec3 toward = GetAlignMovingDirection(hovered, direction);
    const Vec3 offset = hovered->LocalPosition() - tile->LocalPosition();
    // An x of 0 means a vertical roll, so the sideways error is in x; otherwise it is in y. The
    // exact compare still holds after a turn, since a negated 0 equals 0.
    const float off = direction.x == 0 ? offset.x : offset.y;
    if (std::abs(off) <= 0) return;
    // The cap keeps the tile from overshooting the centre line and swinging around it: an offset
    // of 0.03 with a step of 0.067 moves it just 0.03.
    tile->SetLocalPosition(tile->LocalPosition() + toward * std::min(std::abs(off), distanceToAdvance));
}

Vec3 FireworksWheelTileAnimator::GetAlignMovingDirection(const Ref<Match3BoardPiece>& hovered, Vec3 direction) const {
    if (!hovered) return Vec3{0};
    const Vec3 offset = hovered->LocalPosition() - tile->LocalPosition();
    if (direction.x == 0) return Vec3{offset.x > 0 ? 1.0f : (offset.x < 0 ? -1.0f : 0.0f), 0, 0};
    return Vec3{0, offset.y > 0 ? 1.0f : (offset.y < 0 ? -1.0f : 0.0f), 0};
}

void FireworksWheelTileAnimator::UpdateAnimation(bool isSpinning) {
    UpdateFireworksAnimation(isSpinning);
    UpdateEatingAnimation();
}

void FireworksWheelTileAnimator::UpdateFireworksAnimation(bool isSpinning) {
    isSpinning ? SpeedUpAnimation() : SlowDownAnimation();
    if (model) {
        Vec3 angles = model->LocalEulerAngles();
        angles.z += spinnersRotationSpeed * Time::Delta();
        model->SetLocalEulerAngles(angles);
    }
    if (spinnersScaleTransform) spinnersScaleTransform->SetLocalScale(Vec3{spinnersScale});
    if (spinnersRenderer) spinnersRenderer->OwnMaterial()->SetFloat("_ScrollY", spinnersMaterialScrollY);
    if (sparks) {
        sparks->startLifetime = particlesStartLifetime;
        sparks->startSpeed = particlesStartSpeed;
    }
}

// The last argument sets the rate and the side of the clamp, not the starting value, so a value
// already halfway to the goal needs half the blend time.
void FireworksWheelTileAnimator::Blend(float& value, float& increment, float goal, float from) {
    increment = UpdateParameterAcceleration(increment, goal, from);
    value = UpdateParameterSpeed(value, goal, increment, goal > from);
}

void FireworksWheelTileAnimator::SpeedUpAnimation() {
    Blend(spinnersRotationSpeed, spinnersRotationSpeedIncrement, rotationSpeedSpinning, rotationSpeedIdle);
    Blend(spinnersMaterialScrollY, spinnersMaterialScrollYIncrement, fireworksScrollSpeedSpinning,
          fireworksScrollSpeedIdle);
    Blend(particlesStartLifetime, particlesStartLifetimeIncrement, particlesLifetimeSpinning, particlesLifetimeIdle);
    Blend(particlesStartSpeed, particlesStartSpeedIncrement, particlesSpeedSpinning, particlesSpeedIdle);
    // The spinners pulse between their two sizes while the wheel rolls.
    if (spinnersScale == fireworksScaleSpinningSmall) {
        // The equality test can be exact because UpdateParameterSpeed returns the goal itself once
        // it is reached. From 1 the scale jumps to 1.1, shrinks back by 0.1 per second, then jumps
        // again.
        spinnersScale = fireworksScaleSpinningBig;
    } else if (spinnersScale < fireworksScaleSpinningSmall) {
        Blend(spinnersScale, spinnersScaleIncrement, fireworksScaleSpinningSmall, fireworksScaleIdle);
    } else {
        Blend(spinnersScale, spinnersScaleIncrement, fireworksScaleSpinningSmall, fireworksScaleSpinningBig);
    }
}

void FireworksWheelTileAnimator::SlowDownAnimation() {
    // A new wheel starts at rest.
    if (spinnersRotationSpeed == 0) spinnersRotationSpeed = rotationSpeedIdle;
    if (spinnersScale == 0) spinnersScale = fireworksScaleIdle;
    Blend(spinnersRotationSpeed, spinnersRotationSpeedIncrement, rotationSpeedIdle, rotationSpeedSpinning);
    Blend(spinnersScale, spinnersScaleIncrement, fireworksScaleIdle, fireworksScaleSpinningSmall);
    // The scroll and spark values get no seed: from 0, the clamp puts them on their idle values in
    // one call, as with the lifetime, where max(1, 0 minus a small step) gives 1.
    Blend(spinnersMaterialScrollY, spinnersMaterialScrollYIncrement, fireworksScrollSpeedIdle,
          fireworksScrollSpeedSpinning);
    Blend(particlesStartLifetime, particlesStartLifetimeIncrement, particlesLifetimeIdle, particlesLifetimeSpinning);
    Blend(particlesStartSpeed, particlesStartSpeedIncrement, particlesSpeedIdle, particlesSpeedSpinning);
}

// Idle until eatingStatus is set to Eating from outside this class. With a rest scale of 1 and
// frames of 1/60 s the factor is about 1.042, so the disc passes twice its size on the 17th call,
// then is divided back down.
void FireworksWheelTileAnimator::UpdateEatingAnimation() {
    if (eatingStatus == EatingMode::NotEating) return;
    const float factor = eatingDiscScalingSpeed * (1 + Time::Delta());
    if (eatingStatus == EatingMode::Eating) {
        discScale *= factor;
        HPScale *= factor;
        if (discScale > eatingDiscMaxScale * baseDiscScale) eatingStatus = EatingMode::JustAte;
    } else {
        discScale /= factor;
        HPScale /= factor;
        if (discScale < baseDiscScale) {
            // Dividing rarely ends on the exact rest size, so both scales snap to it; otherwise
            // small errors would add up from one swell to the next.
            discScale = baseDiscScale;
            HPScale = baseHPScale;
            eatingStatus = EatingMode::NotEating;
        }
    }
    if (disc) disc->SetLocalScale(Vec3{discScale});
    if (label) label->Object().SetLocalScale({HPScale, HPScale, 1});
}

// Returns this frame's change, and carries the old one over for a frame when the goal reverses.
// For the rotation at 1/60 s the step is (1800 - 180) / 60 = 27; the first slowing frame gives
// max(-27, 27 - 27) = 0, the next -27. The blend duration must not be 0.
float FireworksWheelTileAnimator::UpdateParameterAcceleration(float current, float target, float source) const {
    const float step = (target - source) * Time::Delta() / animationsBlendDuration;
    return target > source ? std::min(step, current + step) : std::max(step, current + step);
}

float FireworksWheelTileAnimator::UpdateParameterSpeed(float current, float threshold, float increment,
                                                       bool isTheGreaterOne) {
    return isTheGreaterOne ? std::min(threshold, current + increment) : std::max(threshold, current + increment);
}
