/*
 * Filters the sideways acceleration and turns it into one position shared by two looping clips.
 * The intro, outro and reset clips take precedence: while one of them plays, the loops are left
 * alone.
 */
#include "core/visual/motion/AccelerometerBGMovement.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

REGISTER_TYPE(AccelerometerBGMovement, Component);

namespace {

bool IsPlaying(const Ref<ClipPlayer>& player, std::string_view clip) { return player && player->IsPlaying(clip); }

// Zero speed holds the clip at the given share, so only the tilt moves it.
void Scrub(const Ref<ClipPlayer>& player, std::string_view clip, float share) {
    if (!player || !player->HasClip(clip)) return;
    player->Play(clip);
    player->State(clip).SetNormalizedTime(share);
    player->State(clip).speed = 0;
}

}  // namespace

void AccelerometerBGMovement::Describe(TypeBuilder<AccelerometerBGMovement>& type) {
    type.Field("limitAngle", &AccelerometerBGMovement::limitAngle)
        .Field("smoothing", &AccelerometerBGMovement::smoothing)
        .Field("homeScreenBg", &AccelerometerBGMovement::homeScreenBg);
}

// Moves the old value part of the way to the new one: smoothing 6 at 60 frames a second closes a
// tenth of the gap per frame.
void AccelerometerBGMovement::LowPass(float& oldPass, float newValue, float kFilteringFactor) {
    oldPass = LerpUnclamped(oldPass, newValue, kFilteringFactor);
}

// A pull of 0.5 is 30 degrees and gives 1, while no pull gives 0.5. A limit of 15 narrows the
// range to 0.25 to 0.75.
float AccelerometerBGMovement::TiltShare(float filteredAcceleration, float limitAngle) {
    constexpr float fullTilt = 30;
    const float angle = std::asin(Clamp(filteredAcceleration, -1, 1)) * radiansToDegrees;
    return (Clamp(angle, -limitAngle, limitAngle) + fullTilt) / (2 * fullTilt);
}

void AccelerometerBGMovement::OnFrame() {
    constexpr float resetFade = 0.15f;
    if (IsPlaying(anim, "IceOut")) {
        // The check keeps the cross-fade from restarting every frame.
        if (homeScreenBg && !homeScreenBg->IsPlaying("BgReset")) homeScreenBg->CrossFade("BgReset", resetFade);
        return;
    }
    if (IsPlaying(anim, "IceIn") || IsPlaying(homeScreenBg, "BgReset")) return;

    LowPass(filteredAcceleration, Input::Acceleration().x, smoothing * Time::Delta());
    const float share = TiltShare(filteredAcceleration, limitAngle);
    Scrub(anim, "IceLoop", share);
    Scrub(homeScreenBg, "BgLoop", share);
}
