#pragma once

#include <memory>
#include <string>

/// The sound device, which falls silent while the game is paused.
/// While none is open the game is silent, decodes nothing and behaves exactly the same.
class Speaker {
public:
    using ChannelId = unsigned;
    static constexpr ChannelId noChannel = 0;

    /// Opens the default device; without one, warns and gives null.
    static std::unique_ptr<Speaker> Open();
    /// Null while none is open.
    static Speaker* Current();

    ~Speaker();

    /// A channel frees itself at the end of its clip. Its id then means nothing, as does the id of a sound that could
    /// not be played.
    ChannelId Play(const std::string& clipName, double startSeconds, bool loop, float gain, float pitch);
    void Adjust(ChannelId id, float gain, float pitch);
    void Stop(ChannelId id);

    /// Keeps the streams fed; the mixer calls it every frame.
    void Update();

private:
    struct State;

    explicit Speaker(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};
