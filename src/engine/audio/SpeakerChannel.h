#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/OggDecoder.h"

/// Decoded samples held by the sound device.
class SampleBuffer {
public:
    SampleBuffer(OggDecoder& decoder, double seconds);
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    unsigned Id() const { return id; }
    bool IsEmpty() const { return isEmpty; }

private:
    unsigned id = 0;
    bool isEmpty = false;
};

/// One sound on the device, from a buffer or streamed. It stops when destroyed.
class SpeakerChannel {
public:
    SpeakerChannel(float gain, float pitch, bool loop);
    ~SpeakerChannel();
    SpeakerChannel(const SpeakerChannel&) = delete;
    SpeakerChannel& operator=(const SpeakerChannel&) = delete;

    /// The buffer must outlive the channel.
    void Play(const SampleBuffer& buffer, double startSeconds);
    void Stream(std::unique_ptr<OggDecoder> decoder, double startSeconds);
    void Adjust(float gain, float pitch);

    /// Feeds a stream. False once the sound is over.
    bool Update();

private:
    void Refill();
    int Property(int name) const;

    unsigned source = 0;
    bool loop;
    std::unique_ptr<OggDecoder> stream;
    std::vector<std::unique_ptr<SampleBuffer>> queued;
};
