#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

/// Decodes an Ogg file held in memory, piece by piece.
class OggDecoder {
public:
    /// Throws `std::runtime_error` when the bytes are no sound file.
    explicit OggDecoder(std::string bytes);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    double Seconds() const { return static_cast<double>(frames) / frequency; }

    /// The next interleaved samples; fewer than asked for, or none, at the end.
    std::vector<std::int16_t> Read(double seconds);
    void Seek(double seconds);

private:
    struct Callbacks;

    std::string bytes;
    std::int64_t offset = 0;
    sf_private_tag* file = nullptr;
    int channels = 0;
    int frequency = 0;
    std::int64_t frames = 0;
};
