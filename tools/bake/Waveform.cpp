/*
 * Takes raw floats to a finished sound: a Waveform is filled by FromRaw or Mix, then levelled,
 * trimmed or looped in place, and at last encoded by ToOgg. The channels lie interleaved in one
 * vector, and the methods count on it holding whole frames, with one sample for each channel.
 * SampleCount keeps to this by rounding to frames before it multiplies by the channels.
 */
#include "bake/Waveform.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/io/File.h"
#include "engine/io/TempFolder.h"

namespace {

// Leaves room for the overshoot of Ogg coding.
constexpr float highestPeak = 0.7f;
// A share of the sound's own peak, about 54 decibels below it.
constexpr float inaudibleBelowPeak = 0.002f;
constexpr double endFadeSeconds = 0.008;
constexpr double crossfadeSeconds = 0.25;

}  // namespace

float GainFromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

Waveform Waveform::FromRaw(std::string_view bytes, size_t channels) {
    Waveform sound(channels);
    // Rounds down to whole frames: 20 bytes in stereo are 5 floats, of which 4 are kept.
    sound.samples.resize(bytes.size() / sizeof(float) / channels * channels);
    if (!sound.samples.empty()) {
        std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
    }
    return sound;
}

size_t Waveform::SampleCount(double seconds) const {
    return static_cast<size_t>(std::lround(seconds * sampleRate)) * channels;
}

double Waveform::Seconds() const {
    return static_cast<double>(samples.size()) / static_cast<double>(channels * sampleRate);
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Waveform::Loudness(double windowSeconds) const {
    const size_t window = SampleCount(windowSeconds);
    double energy = 0;
    double highest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The sum slides along: the sample that leaves the window is taken off as the new one
        // enters, so a longer window costs no more time.
        if (i >= window) {
            energy -= samples[i - window] * samples[i - window];
        }
        highest = std::max(highest, energy);
    }
    // Divides by the full window even when the sound is shorter, so a brief sound counts as
    // quieter than a lasting one.
    return static_cast<float>(std::sqrt(highest / static_cast<double>(window)));
}

Waveform Waveform::Mono() const {
    Waveform mono;
    mono.samples.resize(samples.size() / channels);
    for (size_t i = 0; i < samples.size(); ++i) {
        mono.samples[i / channels] += samples[i] / static_cast<float>(channels);
    }
    return mono;
}

void Waveform::Mix(const Waveform& other, double startSeconds, float gain) {
    const size_t start = SampleCount(startSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += other.samples[i] * gain;
    }
}

void Waveform::MatchLevel(float targetLoudness, double windowSeconds) {
    if (Peak() < 1e-4f) {
        throw std::runtime_error("the sound is silent");
    }
    // With target 0.2, loudness 0.1 and peak 0.5, the gain is the lesser of 2 and 1.4. The peak
    // then ends at 0.7, short of the target.
    const float gain = std::min(targetLoudness / Loudness(windowSeconds), highestPeak / Peak());
    for (float& sample : samples) {
        sample *= gain;
    }
}

void Waveform::TrimEnd() {
    const float inaudible = Peak() * inaudibleBelowPeak;
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= inaudible) {
        --end;
    }
    // Rounds up, so that the last frame keeps all its channels: in stereo, 5 samples become 6.
    samples.resize((end + channels - 1) / channels * channels);

    const size_t fade = std::min(SampleCount(endFadeSeconds), samples.size() / 2);
    for (size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Waveform::WrapInto(double seconds) {
    const size_t length = std::max(SampleCount(seconds), channels);
    for (size_t i = length; i < samples.size(); ++i) {
        // The length is a whole number of frames, so the remainder stays in the same channel. A
        // long tail can wrap several times.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void Waveform::CrossfadeEnds() {
    const size_t overlap = SampleCount(std::min(crossfadeSeconds, Seconds() / 8));
    const size_t length = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        // The first sample becomes samples[length], the very one that followed the new last
        // sample, so the seam is continuous. The squares of the two shares add up to 1, which
        // keeps the power of unrelated signals steady.
        samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
    }
    samples.resize(length);
}

std::string Waveform::ToOgg() const {
    const TempFolder scratch;
    const auto path = scratch / "sound.ogg";
    SF_INFO format{};
    format.samplerate = sampleRate;
    format.channels = static_cast<int>(channels);
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    if (file == nullptr) {
        throw std::runtime_error(sf_strerror(nullptr));
    }
    // The encoder keeps a copy of each write on the stack.
    const size_t chunk = SampleCount(0.25);
    bool isWhole = true;
    for (size_t start = 0; start < samples.size(); start += chunk) {
        const auto count = static_cast<sf_count_t>(std::min(chunk, samples.size() - start));
        isWhole = isWhole && sf_write_float(file, &samples[start], count) == count;
    }
    // Closing comes first in the condition, so that the file is closed even after a failed write.
    if (sf_close(file) != 0 || !isWhole) {
        throw std::runtime_error("the sound could not be encoded");
    }
    return File::Read(path);
}
