#include "engine/audio/OggDecoder.h"

#include <dlfcn.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {

constexpr const char* soundFileLibrary = "libsndfile.so.1";

/// The sound file library's functions, each named once: the member that holds it, and the function it is found as.
#define SOUND_FILE_FUNCTIONS(FUNCTION)     \
    FUNCTION(openVirtual, sf_open_virtual) \
    FUNCTION(strerror, sf_strerror)        \
    FUNCTION(close, sf_close)              \
    FUNCTION(readShorts, sf_readf_short)   \
    FUNCTION(seek, sf_seek)

/// The sound file library's functions. It is loaded by the first decoder: with the codecs that it needs in turn, it
/// takes about 0.8 MB of memory, which a program that plays no sound, as playtest, has no use for.
struct SoundFiles {
#define HOLD(member, function) decltype(&function) member = nullptr;
    SOUND_FILE_FUNCTIONS(HOLD)
#undef HOLD
};

/// Null where the library is not installed.
const SoundFiles* LoadSoundFiles() {
    void* library = dlopen(soundFileLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static SoundFiles soundFiles;
    bool isWhole = true;
    const auto find = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        isWhole = isWhole && function != nullptr;
    };
#define FIND(member, function) find(soundFiles.member, #function);
    SOUND_FILE_FUNCTIONS(FIND)
#undef FIND
    return isWhole ? &soundFiles : nullptr;
}
#undef SOUND_FILE_FUNCTIONS

const SoundFiles& TheSoundFiles() {
    static const SoundFiles* const soundFiles = LoadSoundFiles();
    if (soundFiles == nullptr) throw std::runtime_error(std::string("Cannot load ") + soundFileLibrary);
    return *soundFiles;
}

}  // namespace

/// Lets the library read the bytes as if they were a file.
struct OggDecoder::Callbacks {
    static OggDecoder& Of(void* decoder) { return *static_cast<OggDecoder*>(decoder); }

    static sf_count_t Length(void* decoder) { return std::ssize(Of(decoder).bytes); }

    static sf_count_t Tell(void* decoder) { return Of(decoder).offset; }

    static sf_count_t Seek(sf_count_t offset, int origin, void* decoder) {
        if (origin == SEEK_CUR) {
            offset += Tell(decoder);
        } else if (origin == SEEK_END) {
            offset += Length(decoder);
        }
        return Of(decoder).offset = std::clamp<sf_count_t>(offset, 0, Length(decoder));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* decoder) {
        const size_t copied = Of(decoder).bytes.copy(static_cast<char*>(target), static_cast<size_t>(count),
                                                     static_cast<size_t>(Tell(decoder)));
        Of(decoder).offset += static_cast<sf_count_t>(copied);
        return static_cast<sf_count_t>(copied);
    }
};

OggDecoder::OggDecoder(std::string bytes) : bytes(std::move(bytes)) {
    SF_VIRTUAL_IO callbacks{&Callbacks::Length, &Callbacks::Seek, &Callbacks::Read, nullptr, &Callbacks::Tell};
    SF_INFO format{};
    const SoundFiles& library = TheSoundFiles();
    file = library.openVirtual(&callbacks, SFM_READ, &format, this);
    if (file == nullptr) {
        throw std::runtime_error(library.strerror(nullptr));
    }
    channels = format.channels;
    frequency = format.samplerate;
    frames = format.frames;
}

OggDecoder::~OggDecoder() { TheSoundFiles().close(file); }

std::vector<std::int16_t> OggDecoder::Read(double seconds) {
    const sf_count_t wanted = std::llround(seconds * frequency);
    std::vector<std::int16_t> samples(static_cast<size_t>(wanted * channels));
    samples.resize(static_cast<size_t>(TheSoundFiles().readShorts(file, samples.data(), wanted) * channels));
    return samples;
}

void OggDecoder::Seek(double seconds) {
    TheSoundFiles().seek(file, std::clamp<sf_count_t>(std::llround(seconds * frequency), 0, frames), SEEK_SET);
}
