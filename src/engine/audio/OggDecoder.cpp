/*
 * Has libsndfile decode a sound from a string in memory. The library is given `this` as its user
 * data, and the callbacks serve its reads and seeks from `bytes` and `offset`, so the object must
 * stay at one address while `file` is open.
 */
#include "engine/audio/OggDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/base/Math.h"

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
        // Kept within the data, because `copy` in `Read` throws when it starts beyond the end.
        return Of(decoder).offset = Clamp<sf_count_t>(offset, 0, Length(decoder));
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
    file = sf_open_virtual(&callbacks, SFM_READ, &format, this);
    if (file == nullptr) {
        // There is no handle to ask, so the library's global error is used. The destructor does
        // not run after this throw.
        throw std::runtime_error(sf_strerror(nullptr));
    }
    channels = format.channels;
    frequency = format.samplerate;
    frames = format.frames;
}

OggDecoder::~OggDecoder() { sf_close(file); }

std::vector<std::int16_t> OggDecoder::Read(double seconds) {
    const sf_count_t wanted = std::llround(seconds * frequency);
    // A frame has one sample per channel: 0.25 seconds of stereo at 44100 Hz is 11025 frames, or
    // 22050 samples.
    std::vector<std::int16_t> samples(static_cast<size_t>(wanted * channels));
    // Cut to the frames really decoded, which leaves it empty at the end.
    samples.resize(static_cast<size_t>(sf_readf_short(file, samples.data(), wanted) * channels));
    return samples;
}

void OggDecoder::Seek(double seconds) {
    sf_seek(file, Clamp<sf_count_t>(std::llround(seconds * frequency), 0, frames), SEEK_SET);
}
