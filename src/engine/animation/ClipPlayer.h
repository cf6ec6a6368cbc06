#pragma once

#include <list>

#include "engine/animation/Animated.h"
#include "engine/animation/ClipRunner.h"

/// How one clip of a player plays. Times are seconds of the clip; normalised ones are shares of its length.
struct ClipState {
    float Length() const { return clip->Length(); }
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float share) { time = share * Length(); }
    float NormalizedSpeed() const { return Length() > 0 ? speed / Length() : speed; }
    void SetNormalizedSpeed(float lengthsPerSecond) { speed = lengthsPerSecond * Length(); }

    AssetRef<Clip> clip;
    float time = 0;
    float speed = 1;
    WrapMode wrap = WrapMode::Once;
};

/// Plays clips by name on its object's tree, one at a time. A name that it does not have is logged as an error.
class ClipPlayer : public Animated {
public:
    static constexpr float defaultFade = 0.3f;

    static void Describe(TypeBuilder<ClipPlayer>& type);

    /// Replaces a clip of the same name.
    void AddClip(AssetRef<Clip> clip);
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    const std::vector<AssetRef<Clip>>& Clips() const { return clips; }
    /// The first, unless another has been set; null if there are none.
    AssetRef<Clip> DefaultClip() const;
    void SetDefaultClip(std::string name) { defaultClip = std::move(name); }
    /// Seconds at speed 1. Here and below, an empty name stands for the default clip.
    float Length(std::string_view name = {}) const;
    /// Throws when there is no such clip.
    ClipState& State(std::string_view name = {});

    /// A clip that is playing already just goes on. These two empty the queue.
    void Play(std::string_view name = {}) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float fadeSeconds = defaultFade);
    /// Plays it when the clips before it have ended; a clip that repeats gives way at the end of its lap.
    void Queue(std::string_view name, float fadeSeconds = 0);
    /// Leaves the objects as they are, and rewinds.
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing && playing->clip->PlayName() == name; }
    /// Poses the objects for the playing clip's time right now.
    void Sample();

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate(float seconds) override;

    /// The default clip starts whenever the player is enabled with nothing to play.
    bool playOnEnable = false;

private:
    struct Queued {
        ClipState* state;
        float fadeSeconds;
    };

    AssetRef<Clip> FindClip(std::string_view name) const;
    bool Check(std::string_view name) const;
    void PlayNamed(const std::string& name) { Play(name); }
    void Begin(ClipState& state, float fadeSeconds);
    bool HasEnded(float before) const;

    std::vector<AssetRef<Clip>> clips;
    std::string defaultClip;
    std::list<ClipState> states;
    ClipState* playing = nullptr;
    bool isAtStart = false;
    std::vector<Queued> queue;
    ClipRunner runner;
};
