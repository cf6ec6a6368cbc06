#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// A sound being worked on, as interleaved floating-point samples.
class Waveform {
public:
    static constexpr int sampleRate = 44100;

    explicit Waveform(size_t channels = 1) : channels(channels) {}
    /// From raw 32-bit floats.
    static Waveform FromRaw(std::string_view bytes, size_t channels);

    double Seconds() const;
    float Peak() const;
    /// The root mean square of the loudest stretch of that length.
    float Loudness(double windowSeconds) const;

    Waveform Mono() const;
    /// Adds another sound with as many channels, from that moment on.
    void Mix(const Waveform& other, double startSeconds, float gain);
    /// Brings the loudness to the target, or as near as the peak allows without clipping.
    void MatchLevel(float targetLoudness, double windowSeconds);
    /// Cuts the inaudible end and fades what is left, so that it stops without a click.
    void TrimEnd();
    /// Cuts to that length and lays what rang on beyond it over the start, so that it repeats without a gap.
    void WrapInto(double seconds);
    /// Blends the end into the start, so that a steady sound repeats without a click.
    void CrossfadeEnds();

    std::string ToOgg() const;

private:
    size_t SampleCount(double seconds) const;

    size_t channels;
    std::vector<float> samples;
};

float GainFromDecibels(float decibels);
