/*
 * Measures a MIDI file in seconds without playing it. A reader takes the header and then each
 * track chunk off the front of the bytes, and every track adds its tempo changes to one map keyed
 * by absolute tick. Only when all tracks are read, and the latest end among them is known, are
 * ticks turned into seconds.
 */
#include "bake/MidiLength.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

constexpr unsigned metaEvent = 0xFF;
constexpr unsigned tempoChange = 0x51;
constexpr unsigned systemExclusive = 0xF0;

/// Takes big-endian numbers off the front of some bytes.
struct MidiReader {
    std::string_view Take(size_t count) {
        if (count > rest.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    unsigned Number(size_t size) {
        unsigned value = 0;
        for (const char byte : Take(size)) {
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        return value;
    }

    // Seven bits a byte, highest first; a set top bit means that another byte follows. 0x81 0x48
    // gives 1 << 7 | 0x48 = 200.
    unsigned VariableNumber() {
        unsigned value = 0;
        unsigned byte = 0;
        do {
            byte = Number(1);
            value = value << 7 | (byte & 0x7F);
        } while ((byte & 0x80) != 0);
        return value;
    }

    // Skips the four-letter tag unchecked, then reads the length and hands out a reader confined
    // to the body, so a track cannot run into the next chunk.
    MidiReader Chunk() {
        Take(4);
        return {Take(Number(4))};
    }

    std::string_view rest;
};

using MicrosecondsPerQuarterByTick = std::map<unsigned, unsigned>;

/// Gives the tick of the track's end.
unsigned ReadTrack(MidiReader track, MicrosecondsPerQuarterByTick& tempos) {
    unsigned tick = 0;
    while (!track.rest.empty()) {
        tick += track.VariableNumber();
        const unsigned status = track.Number(1);
        if (status == metaEvent) {
            const unsigned type = track.Number(1);
            MidiReader data{track.Take(track.VariableNumber())};
            if (type == tempoChange) {
                tempos[tick] = data.Number(3);
            }
        } else if (status == systemExclusive) {
            track.Take(track.VariableNumber());
        } else {
            // Program changes (0xC0) and channel pressure (0xD0) carry one data byte, other
            // channel messages two.
            const bool isProgramOrPressure = status >= 0xC0 && status < 0xE0;
            track.Take(isProgramOrPressure ? 1 : 2);
        }
    }
    return tick;
}

}  // namespace

double MidiSeconds(std::string_view midi) {
    MidiReader file{midi};
    MidiReader header = file.Chunk();
    header.Take(4);
    const unsigned ticksPerQuarter = header.Number(2);

    // MIDI's default of 120 quarters a minute holds until a tempo change; one at tick 0 replaces
    // it.
    MicrosecondsPerQuarterByTick tempos = {{0, 500'000}};
    unsigned end = 0;
    while (!file.rest.empty()) {
        end = std::max(end, ReadTrack(file.Chunk(), tempos));
    }
    // With 480 ticks a quarter a sixteenth is 120, so an end at 1925 falls back to 1920. The lower
    // limit of 1 keeps the remainder from dividing by zero.
    end -= end % std::max(ticksPerQuarter / 4, 1u);  // back to the last whole sixteenth note

    double seconds = 0;
    // Goes from the last tempo to the first, each covering the ticks up to the start of the one
    // after it. With 480 ticks a quarter, an end at 1920 and tempos of 500000 from 0 and 250000
    // from 960, it adds 0.5 s and then 1 s. A tempo past the end is clamped to it and adds
    // nothing.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const unsigned start = std::min(tempo->first, end);
        seconds += (end - start) * (tempo->second / 1e6) / ticksPerQuarter;
        end = start;
    }
    return seconds;
}
