/*
 * Turns an object by the frame time while it runs, or poses it for a given time through Sample.
 */
#include "core/visual/motion/Rotator.h"

#include "engine/Engine.h"

REGISTER_TYPE(Rotator, SpritePackerAnimation);

REGISTER_TYPE(SpritePackerAnimation, Component);

void SpritePackerAnimation::Describe(TypeBuilder<SpritePackerAnimation>& type) {
    type.Field("animationLength", &SpritePackerAnimation::animationLength).Field("loop", &SpritePackerAnimation::loop);
}

void Rotator::Describe(TypeBuilder<Rotator>& type) { type.Field("rotate", &Rotator::rotate); }

void Rotator::Sample(float time, Vec3) {
    constexpr float stepSeconds = 0.01f;
    Object().SetRotation(noRotation);
    // Starting from no rotation makes the pose depend on the time alone. Small steps imitate the
    // frame-by-frame turning: 0.255 seconds round up to 26 steps.
    for (int steps = CeilToInt(time / stepSeconds); steps > 0; --steps) Object().Rotate(rotate * stepSeconds);
}

void Rotator::OnFrame() { Object().Rotate(rotate * Time::Delta()); }
