#pragma once

#include "engine/audio/SoundAssets.h"
#include "engine/audio/Speaker.h"

/// One playing of a clip. Its position follows the frames; the speaker, if there is one, follows the voice.
class Voice {
public:
    Voice(AssetRef<AudioClip> clip, SoundGroup group, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    SoundGroup Group() const { return group; }
    /// Also while it waits out its delay.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsOver() const { return state == State::Over; }

    double Length() const { return clip->seconds; }
    /// Seconds of the clip played so far, repeats included.
    double Elapsed() const { return elapsed; }
    double Position() const;

    void StartAt(double position, float delaySeconds);
    void FadeIn(float seconds);
    void Stop(float fadeSeconds);

    void Advance(float seconds, float mixGain);

    float volume = 1;
    float pitch = 1;

private:
    enum class State { Playing, FadingOut, Over };

    void Drive(float gain, float rate);
    void Silence();

    AssetRef<AudioClip> clip;
    SoundGroup group;
    bool loop;
    State state = State::Playing;
    double elapsed = 0;
    float delay = 0;
    float fade = 1;
    float fadePerSecond = 0;
    Speaker::ChannelId channel = Speaker::noChannel;
};
