/*
 * Bakes sound events, tunes and mixer snapshots into assets. An event file maps names to events,
 * and each event's variants are synthesised from a sox recipe, from notes or from layers of these,
 * or point to an existing clip. A new clip becomes two assets of one name, the encoded sound and a
 * small description. The event itself ships as a list of clip names with its playback settings.
 * Tunes take a shorter path, from notation straight to a clip. The registrations at the end tie
 * each bake function to a file suffix.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "bake/BakeStep.h"
#include "bake/Synthesis.h"
#include "engine/audio/SoundAssets.h"
#include "engine/types/TypeBuilder.h"

namespace {

/// How loud a kind of sound is made, measured over its loudest stretch.
struct Level {
    float decibels;
    double windowSeconds;
};

constexpr Level effectLevel{-18, 0.15};
constexpr Level musicLevel{-22, 3};
constexpr int defaultTempo = 200;

const std::set<std::string> soundMembers = {"sox", "instrument", "notes", "tempo", "layers", "clip"};
const std::set<std::string> layerMembers = {"delay", "gain"};
const std::set<std::string> eventMembers = {"variants", "volume", "pitch", "pitchSpread", "loop", "group", "markers"};

// Refuses a misspelt member, which would otherwise be passed over in silence.
void CheckMembers(const Json& sound, const std::set<std::string>& alsoAllowed) {
    for (const auto& [name, value] : sound.Members()) {
        if (!soundMembers.contains(name) && !alsoAllowed.contains(name)) {
            throw std::runtime_error(fmt::format("unknown member \"{}\"", name));
        }
    }
}

float NumberOr(const Json& object, const std::string& member, float fallback) {
    return object.Contains(member) ? object[member].AsFloat() : fallback;
}

void Match(Waveform& sound, Level level) { sound.MatchLevel(GainFromDecibels(level.decibels), level.windowSeconds); }

void AddClip(BakedAssets& assets, const std::string& name, const Waveform& sound) {
    const Json clip = Json::Object({{"seconds", sound.Seconds()}, {"frequency", Waveform::sampleRate}});
    assets.push_back({"audio", name, clip.Dump()});
    assets.push_back({"ogg", name, sound.ToOgg()});
}

// Declared ahead because layers and sounds call each other: a layer may itself hold layers.
Waveform Synthesise(const Json& sound, bool loops);

Waveform MixLayers(const Json& layers, bool loops) {
    Waveform mix;
    for (const Json& layer : layers.Items()) {
        CheckMembers(layer, layerMembers);
        // A negative delay counts as none.
        const double delay = std::max(NumberOr(layer, "delay", 0), 0.0f);
        // Each layer comes back already matched to the effect level, so its gain is relative to
        // that common level and not to how loud its recipe happens to be. The finished mix is then
        // matched once more by the caller.
        mix.Mix(Synthesise(layer, loops), delay, GainFromDecibels(NumberOr(layer, "gain", 0)));
    }
    return mix;
}

Waveform Synthesise(const Json& sound, bool loops) {
    Waveform result;
    // The first kind found wins: a sound with both "sox" and "layers" is made from its recipe
    // alone.
    if (sound.Contains("sox")) {
        result = RunRecipe(sound["sox"].AsString());
        if (loops) {
            result.CrossfadeEnds();
        }
    } else if (sound.Contains("notes") && sound.Contains("instrument")) {
        const int tempo = sound.Contains("tempo") ? sound["tempo"].AsInt() : defaultTempo;
        const Performance played = PlayNotes(sound["notes"].AsString(), sound["instrument"].AsString(), tempo);
        result = played.sound.Mono();
        if (loops) {
            // The loop's length is the written one, as the played sound also holds the last notes
            // ringing out.
            result.WrapInto(played.writtenSeconds);
        }
    } else if (sound.Contains("layers")) {
        result = MixLayers(sound["layers"], loops);
    } else {
        throw std::runtime_error(R"(expected "sox", "instrument" with "notes", "layers" or "clip")");
    }
    // The end of a looping sound is left alone, since trimming it would change the length of the
    // loop.
    if (!loops) {
        result.TrimEnd();
    }
    // Comes after looping and trimming, so that the level is measured on the sound that ships.
    Match(result, effectLevel);
    return result;
}

void BakeEvent(const std::string& name, const Json& source, BakedAssets& assets) {
    CheckMembers(source, eventMembers);
    const bool loops = source.Contains("loop") && source["loop"].AsBool();
    // Without "variants" the event is its own single variant.
    const std::vector<Json> variants =
        source.Contains("variants") ? source["variants"].Items() : std::vector<Json>(1, source);
    if (variants.empty()) {
        throw std::runtime_error("there are no variants");
    }

    Json clips = Json::Array();
    for (const Json& variant : variants) {
        // Only listed variants are checked here. An event standing in as its own variant also has
        // event members such as "volume", and was checked above.
        if (source.Contains("variants")) {
            CheckMembers(variant, {});
        }
        if (variant.Contains("clip")) {
            clips.Push(variant["clip"].AsString());
        } else {
            // Numbers count positions in the list, existing clips included. For an event "step"
            // whose second variant of three is a "clip", the new clips are "step" and "step_3".
            const size_t number = clips.Items().size() + 1;
            const std::string clipName = number == 1 ? name : fmt::format("{}_{}", name, number);
            AddClip(assets, clipName, Synthesise(variant, loops));
            clips.Push(clipName);
        }
    }

    Json event = Json::Object();
    event.Set("clips", clips);
    // Copies the playback settings alone; the recipe members are used up in baking and do not
    // ship.
    for (const auto& [member, value] : source.Members()) {
        if (eventMembers.contains(member) && member != "variants") {
            event.Set(member, value);
        }
    }
    // The result is dropped, as the call is made for what it throws.
    FromJson<SoundEvent>(event, "event");  // refuses a value of the wrong kind
    assets.push_back({"sound", name, event.Dump()});
}

BakedAssets BakeEvents(const Source& source) {
    const Json events = Json::Parse(source.text);
    BakedAssets assets;
    for (const auto& [name, event] : events.Members()) {
        // Puts the event's name before the message of an error.
        At(name, [&] { BakeEvent(name, event, assets); });
    }
    return assets;
}

BakedAssets BakeTune(const Source& source) {
    Waveform sound = PlayTune(source.text).sound;
    sound.TrimEnd();
    // Heard once, a tune is a jingle, and stands beside the effects.
    Match(sound, effectLevel);
    BakedAssets assets;
    AddClip(assets, source.name, sound);
    return assets;
}

BakedAssets BakeLoopingTune(const Source& source) {
    Performance played = PlayTune(source.text);
    // Wrapped before matching, so that the level is measured on the loop as it will be heard.
    played.sound.WrapInto(played.writtenSeconds);
    Match(played.sound, musicLevel);
    BakedAssets assets;
    AddClip(assets, source.name, played.sound);
    return assets;
}

BakedAssets BakeSnapshot(const Source& source) {
    // Parsed only to refuse a bad snapshot; the source text ships unchanged.
    FromJson<MixerSnapshot>(Json::Parse(source.text), "snapshot", UnknownFields::Refuse);
    return {{"snapshot", source.name, source.text}};
}

const RegisterStep events({.suffix = ".json", .bake = BakeEvents, .folder = "sounds"});
// Such a name also ends in ".json", as ".loop.abc" below also ends in ".abc", so these pairs rely
// on how the registry chooses between suffixes.
const RegisterStep snapshots({.suffix = ".snapshot.json", .bake = BakeSnapshot});
const RegisterStep tunes({.suffix = ".abc", .bake = BakeTune});
const RegisterStep loopingTunes({.suffix = ".loop.abc", .bake = BakeLoopingTune});

}  // namespace
