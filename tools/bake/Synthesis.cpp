/*
 * Makes waveforms by running outside programs. A tune goes through abc2midi to a MIDI file and
 * through fluidsynth to raw samples, and its written length is measured from that MIDI file. Loose
 * notes are wrapped in a small ABC header and take the same path, while a recipe goes to sox
 * alone. Problems with the input or a program surface as exceptions.
 */
#include "bake/Synthesis.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "bake/MidiLength.h"
#include "bake/RunProgram.h"
#include "engine/base/Strings.h"
#include "engine/io/File.h"
#include "engine/io/TempFolder.h"

namespace {

// Must be installed on the machine that bakes. Another sound font would change how every tune and
// instrument sounds.
constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Instruments by name, with their General MIDI program numbers.
const std::map<std::string_view, int> programs = {
    {"piano", 0},         {"harpsichord", 6},      {"celesta", 8},      {"glockenspiel", 9}, {"music box", 10},
    {"vibraphone", 11},   {"marimba", 12},         {"xylophone", 13},   {"bells", 14},       {"dulcimer", 15},
    {"organ", 19},        {"accordion", 21},       {"guitar", 24},      {"bass", 32},        {"violin", 40},
    {"cello", 42},        {"tremolo", 44},         {"pizzicato", 45},   {"harp", 46},        {"timpani", 47},
    {"strings", 48},      {"choir", 52},           {"trumpet", 56},     {"trombone", 57},    {"tuba", 58},
    {"horn", 60},         {"brass", 61},           {"oboe", 68},        {"bassoon", 70},     {"clarinet", 71},
    {"piccolo", 72},      {"flute", 73},           {"recorder", 74},    {"pan flute", 75},   {"bottle", 76},
    {"whistle", 78},      {"ocarina", 79},         {"crystal", 98},     {"banjo", 105},      {"kalimba", 108},
    {"tinkle bell", 112}, {"agogo", 113},          {"steel drum", 114}, {"woodblock", 115},  {"taiko", 116},
    {"tom", 117},         {"reverse cymbal", 119}, {"seashore", 122},   {"bird", 123},       {"applause", 126},
};

// An unknown name is answered with the whole list, which is alphabetical because the map is sorted
// by name.
int ProgramOf(std::string_view instrument) {
    if (const auto found = programs.find(instrument); found != programs.end()) {
        return found->second;
    }
    std::vector<std::string_view> names;
    for (const auto& [name, program] : programs) {
        names.push_back(name);
    }
    throw std::runtime_error(
        fmt::format("unknown instrument \"{}\"; there are: {}", instrument, fmt::join(names, ", ")));
}

// abc2midi prints its errors among its chatter, and still succeeds.
void ThrowFirstError(const std::string& report) {
    // Takes the text from "Error" to the end of its line. On a last line without a line break the
    // search gives npos, and `substr` then stops at the end of the report.
    if (const size_t start = report.find("Error"); start != std::string::npos) {
        throw std::runtime_error(report.substr(start, report.find('\n', start) - start));
    }
}

}  // namespace

Performance PlayTune(std::string_view abc) {
    const TempFolder scratch;
    const auto midi = scratch / "tune.mid";
    const auto raw = scratch / "tune.raw";
    ThrowFirstError(RunProgram({"abc2midi", scratch.Write("tune.abc", abc), "-o", midi}));
    // A text without a tune leaves no MIDI file behind although the program reports success, so
    // the file's absence is the sign of it.
    if (!std::filesystem::exists(midi)) {
        throw std::runtime_error("there is no tune: it starts with \"X:1\" and its header ends with \"K:\"");
    }
    // The options keep fluidsynth from waiting for MIDI input or opening its shell, and make it
    // render to a file of raw floats.
    RunProgram({"fluidsynth", "-niq", "-r", std::to_string(Waveform::sampleRate), "-T", "raw", "-O", "float", "-F", raw,
                soundFont, midi});
    // The 2 stands for the two interleaved channels that fluidsynth writes. The length comes from
    // the MIDI file because the rendered sound goes on while the last notes fade.
    return {Waveform::FromRaw(File::Read(raw), 2), MidiSeconds(File::Read(midi))};
}

// At a tempo of 200 a quarter lasts 60 / 200 = 0.3 s, so a note without a length of its own, an
// eighth, lasts 0.15 s.
Performance PlayNotes(std::string_view notes, std::string_view instrument, int tempo) {
    return PlayTune(
        fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n", tempo, ProgramOf(instrument), notes));
}

Waveform RunRecipe(const std::string& effects) {
    const std::vector<std::string> words = Strings::SplitSkippingEmpty(effects, ' ');
    // The length is required because sox generates from a null input, which has no end of its own.
    // "synth 0.5 sine 440" passes; "synth sine 440" does not, as "sine" is no number and counts as
    // 0.
    if (words.size() < 2 || words[0] != "synth" || Strings::ParseFloat(words[1]).value_or(0) <= 0) {
        throw std::runtime_error("a recipe starts with \"synth\" and a length in seconds");
    }
    // -R gives the same noise every time; -G lowers the level wherever an effect would clip.
    std::vector<std::string> command = {"sox", "-R", "-G",  "-r", std::to_string(Waveform::sampleRate), "-c", "1",
                                        "-n",  "-t", "f32", "-"};
    // Each word becomes one argument and no shell sees them, so quotes in a recipe have no special
    // meaning.
    command.insert(command.end(), words.begin(), words.end());
    // The "-" sends the samples to standard output, so what the program returns is the sound
    // itself: 32-bit floats in one channel.
    return Waveform::FromRaw(RunProgram(command), 1);
}
