/*
 * Plays through one OpenAL source, from a whole buffer owned elsewhere or from a decoder in short
 * pieces. `queued` mirrors the source's own queue in order, so a piece is freed only after the
 * source has given it back.
 */
#include "engine/audio/SpeakerChannel.h"

#include <AL/al.h>

#include <utility>

namespace {

// Two seconds ahead outlast the longest frame of a scene load.
constexpr double pieceSeconds = 0.25;
constexpr size_t piecesAhead = 8;

}  // namespace

SampleBuffer::SampleBuffer(OggDecoder& decoder, double seconds) {
    // Reading moves the decoder on, so buffers made one after another hold successive pieces.
    const std::vector<std::int16_t> samples = decoder.Read(seconds);
    isEmpty = samples.empty();
    alGenBuffers(1, &id);
    alBufferData(id, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), decoder.Frequency());
}

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &id); }

SpeakerChannel::SpeakerChannel(float gain, float pitch, bool loop) : loop(loop) {
    alGenSources(1, &source);
    Adjust(gain, pitch);
}

SpeakerChannel::~SpeakerChannel() { alDeleteSources(1, &source); }

void SpeakerChannel::Play(const SampleBuffer& buffer, double startSeconds) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.Id()));
    // The source itself repeats a whole buffer; a stream is repeated by `Refill`.
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
    alSourcePlay(source);
}

void SpeakerChannel::Stream(std::unique_ptr<OggDecoder> decoder, double startSeconds) {
    stream = std::move(decoder);
    stream->Seek(startSeconds);
    Refill();
}

void SpeakerChannel::Adjust(float gain, float pitch) {
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
}

bool SpeakerChannel::Update() {
    if (!stream) {
        return Property(AL_SOURCE_STATE) == AL_PLAYING;
    }
    Refill();
    // After a refill the queue is empty only when the decoder has no more to give and every piece
    // has been played.
    return !queued.empty();
}

void SpeakerChannel::Refill() {
    // Asked first: a source that has run dry by now has also marked all of its pieces as played.
    const bool isPlaying = Property(AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = Property(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queued.erase(queued.begin());
    }
    while (queued.size() < piecesAhead) {
        auto piece = std::make_unique<SampleBuffer>(*stream, pieceSeconds);
        // A looping stream goes back to the start when it runs out. If the piece is empty even
        // then, the clip holds no samples, and the break below ends what would be an endless loop.
        if (piece->IsEmpty() && loop) {
            stream->Seek(0);
            piece = std::make_unique<SampleBuffer>(*stream, pieceSeconds);
        }
        if (piece->IsEmpty()) {
            break;
        }
        const ALuint buffer = piece->Id();
        alSourceQueueBuffers(source, 1, &buffer);
        queued.push_back(std::move(piece));
    }
    // Covers the first start and a queue that ran dry. A source that is playing is left alone, as
    // playing it again would restart its queue.
    if (!isPlaying && !queued.empty()) {
        alSourcePlay(source);
    }
}

int SpeakerChannel::Property(int name) const {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}
