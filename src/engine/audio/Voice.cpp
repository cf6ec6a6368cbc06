/*
 * Keeps a playing's own clock and makes the speaker follow it. Each Advance first waits out the
 * delay, then moves the fade, drives the channel with the combined gain, and moves the clock.
 * Drive opens the channel at the first gain above zero, at the clock's position, so a voice that
 * was silent or had no speaker joins in at the right place.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Math.h"

namespace {

constexpr float lowestPitch = 0.05f;
constexpr float shortestFadeSeconds = 0.001f;

}  // namespace

// A clip without length never loops, as Position would divide by zero.
Voice::Voice(AssetRef<AudioClip> clip, SoundGroup group, bool loop)
    : clip(std::move(clip)), group(group), loop(loop && Length() > 0) {}

Voice::~Voice() { Silence(); }

double Voice::Position() const { return loop ? std::fmod(elapsed, Length()) : std::min(elapsed, Length()); }

void Voice::StartAt(double position, float delaySeconds) {
    elapsed = position;
    delay = delaySeconds;
}

void Voice::FadeIn(float seconds) {
    fade = 0;
    fadePerSecond = 1 / std::max(seconds, shortestFadeSeconds);
}

void Voice::Stop(float fadeSeconds) {
    if (!IsPlaying()) return;
    // Without a channel nothing is heard, so there is nothing to fade.
    state = channel == Speaker::noChannel ? State::Over : State::FadingOut;
    fadePerSecond = -1 / std::max(fadeSeconds, shortestFadeSeconds);
}

void Voice::Advance(float seconds, float mixGain) {
    if (IsOver()) return;
    if (delay > 0) {
        delay -= seconds;
        return;
    }
    fade = Clamp(fade + fadePerSecond * seconds, 0.0f, 1.0f);
    if (state == State::FadingOut && fade == 0) {
        state = State::Over;
        Silence();
        return;
    }
    // The floor keeps the clock moving: at pitch 0, one second of clip takes 20 seconds.
    const float rate = std::max(pitch, lowestPitch);
    Drive(std::max(volume, 0.0f) * fade * mixGain, rate);
    elapsed += seconds * rate;
    if (!loop && elapsed >= Length()) {
        state = State::Over;
        channel = Speaker::noChannel;  // the device runs a little behind, and is left to finish
    }
}

void Voice::Drive(float gain, float rate) {
    Speaker* speaker = Speaker::Current();
    if (!speaker) return;
    if (channel != Speaker::noChannel) {
        speaker->Adjust(channel, gain, rate);
    } else if (gain > 0) {
        channel = speaker->Play(clip->Name(), Position(), loop, gain, rate);
    }
}

void Voice::Silence() {
    if (Speaker* speaker = Speaker::Current()) speaker->Stop(channel);
    channel = Speaker::noChannel;
}
