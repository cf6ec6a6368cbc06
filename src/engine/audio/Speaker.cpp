/*
 * Owns the OpenAL device and the channels that sound on it, each found by its id. `Play` gives a
 * clip to a new channel, either as a decoded buffer that later plays share or as a stream of its
 * own. `Update` then refills the streams and erases the channels that have ended.
 */
#include "engine/audio/Speaker.h"

#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/assets/Asset.h"
#include "engine/audio/SpeakerChannel.h"
#include "engine/base/Log.h"
#include "engine/world/World.h"

namespace {

// With 64 channels in use, a further sound gets an id but no channel, and is not heard.
constexpr std::size_t mostChannels = 64;
/// Shorter clips are decoded once and kept.
constexpr double streamFromSeconds = 5;

Speaker* current = nullptr;

std::unique_ptr<OggDecoder> OpenClip(const std::string& name) {
    std::optional<AssetSource> source = Assets::Read("ogg", name);
    // The same type that the decoder throws for unreadable bytes, so one handler in
    // `Speaker::Play` covers both.
    if (!source) throw std::runtime_error("its samples are missing");
    return std::make_unique<OggDecoder>(std::move(source->bytes));
}

/// With no sound card the drivers print a screenful of their own, so standard error is shut while they search.
ALCdevice* OpenDeviceQuietly() {
    // This copy is the way back to the real standard error. If it cannot be made, the device is
    // opened without shutting anything.
    const int standardError = dup(STDERR_FILENO);
    if (standardError < 0) return alcOpenDevice(nullptr);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    return device;
}

void CloseContext(ALCcontext* context) {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace

// Members are released last to first: channels, their buffers, then the device.
struct Speaker::State : Tracked {
    // A clip of 2 seconds is decoded at its first start, and later starts find its buffer by name.
    // One of 5 seconds or more gets a new decoder each time, since each stream keeps its own
    // place.
    void Start(SpeakerChannel& channel, const std::string& clipName, double startSeconds) {
        if (!buffers.contains(clipName)) {
            std::unique_ptr<OggDecoder> decoder = OpenClip(clipName);
            if (decoder->Seconds() >= streamFromSeconds) return channel.Stream(std::move(decoder), startSeconds);
            buffers.try_emplace(clipName, *decoder, decoder->Seconds());
        }
        channel.Play(buffers.at(clipName), startSeconds);
    }

    void SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device.get()); }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&CloseContext)> context{nullptr, CloseContext};
    std::map<std::string, SampleBuffer> buffers;
    std::map<ChannelId, SpeakerChannel> channels;
    ChannelId lastId = noChannel;
};

std::unique_ptr<Speaker> Speaker::Open() {
    auto state = std::make_unique<State>();
    state->device.reset(OpenDeviceQuietly());
    if (state->device) state->context.reset(alcCreateContext(state->device.get(), nullptr));
    // The null test comes first, because making a null context current is a valid call that merely
    // clears the current one.
    if (!state->context || !alcMakeContextCurrent(state->context.get())) {
        Log::Warning("[Speaker] There is no sound device; the game will be silent");
        return nullptr;
    }
    // The state stays at the same address when its pointer moves into the speaker, so the
    // subscription still points to it.
    World::OnPause.Subscribe(state.get(), &State::SetPaused);
    return std::unique_ptr<Speaker>(new Speaker(std::move(state)));
}

Speaker* Speaker::Current() { return current; }

Speaker::Speaker(std::unique_ptr<State> state) : state(std::move(state)) { current = this; }

Speaker::~Speaker() { current = nullptr; }

Speaker::ChannelId Speaker::Play(const std::string& clipName, double startSeconds, bool loop, float gain, float pitch) {
    const ChannelId id = ++state->lastId;
    if (state->channels.size() >= mostChannels) return id;
    try {
        state->Start(state->channels.try_emplace(id, gain, pitch, loop).first->second, clipName, startSeconds);
    } catch (const std::runtime_error& error) {
        Log::Error("[Speaker] Cannot play \"{}\": {}", clipName, error.what());
        // Erases the channel made for this sound, so the id returned below matches nothing.
        Stop(id);
    }
    return id;
}

void Speaker::Adjust(ChannelId id, float gain, float pitch) {
    if (const auto found = state->channels.find(id); found != state->channels.end()) found->second.Adjust(gain, pitch);
}

void Speaker::Stop(ChannelId id) { state->channels.erase(id); }

void Speaker::Update() {
    for (auto entry = state->channels.begin(); entry != state->channels.end();) {
        entry = entry->second.Update() ? std::next(entry) : state->channels.erase(entry);
    }
}
