/*
 * Reads keyframed clips from JSON and works out a track's value at a given time. ReadJson goes
 * through the tracks and the events before it settles the length, which by default is the time of
 * the last key or event. ParseTarget turns a property's name into a target, and ReadValue uses
 * that target to decide whether a key holds a vector or a discrete value. Keys must be written in
 * order of time and events are sorted here, and both the length and the lookups in KeyAt and
 * ValueAt rest on that order.
 */
#include "engine/animation/Clip.h"

#include "engine/base/Strings.h"
#include "engine/types/TypeBuilder.h"

namespace {

using ClipChannel = TrackTarget::Channel;

struct ClipSource {
    static void Describe(TypeBuilder<ClipSource>& type) {
        type.Field("name", &ClipSource::name)
            .Field("length", &ClipSource::length)
            .Field("wrap", &ClipSource::wrap)
            .Field("ease", &ClipSource::ease)
            .Field("tracks", &ClipSource::tracks)
            .Field("events", &ClipSource::events);
    }

    std::string name;
    std::optional<float> length;
    WrapMode wrap = WrapMode::Once;
    Ease ease = Ease::Linear;
    Json tracks = Json::Object();
    Json events = Json::Array();
};

/// "scale", "position.y", "Rotator.enabled" or "Rotator.rotate.z".
TrackTarget ParseTarget(const std::string& path, std::string_view property, const Reader& reader) {
    TrackTarget target{.path = path};
    std::vector<std::string> words = Strings::Split(property, '.');
    // "Rotator.rotate.z" gives axis 2 and leaves two words, a component and its field;
    // "position.y" gives axis 1 and leaves one. A lone "y" is not taken for an axis, as nothing
    // would be left to drive.
    if (words.size() > 1 && (words.back() == "x" || words.back() == "y" || words.back() == "z")) {
        target.axis = words.back()[0] - 'x';
        words.pop_back();
    }
    if (words.size() == 2) {
        if (!TypeInfo::Find(words[0])) reader.Fail("there is no such component");
        target.channel = words[1] == "enabled" ? ClipChannel::Enabled : ClipChannel::Field;
        target.component = words[0];
        target.field = words[1];
        return target;
    }
    const std::optional<ClipChannel> channel = ParseEnum<ClipChannel>(words[0], true);
    // The comparison needs Enabled and Field to stay the last channels of the enum: both belong to
    // a component, so neither is valid as a single word.
    if (words.size() > 2 || !channel || *channel >= ClipChannel::Enabled) reader.Fail("there is no such property");
    target.channel = *channel;
    return target;
}

// Reads over `value`, so whatever the codec leaves untouched keeps what was passed in.
template <class T>
T ReadAs(const Json& json, Reader& reader, T value) {
    Codec<T>::Read(value, json, reader);
    return value;
}

// The order of the cases matters: a string that starts with '#' is a colour even for a component's
// field, so that it can be blended, and only then do other strings and bools of a field become
// discrete.
void ReadValue(Track::Key& key, const Json& json, const TrackTarget& target, Reader& reader) {
    const bool isFlag = target.channel == ClipChannel::Active || target.channel == ClipChannel::Enabled;
    if (isFlag) {
        key.discrete = json.AsBool();
    } else if (target.channel == ClipChannel::Color || (json.IsString() && json.AsString().starts_with('#'))) {
        const Color color = ReadAs(json, reader, Color{});
        key.value = {color.r, color.g, color.b, color.a};
    } else if (target.channel == ClipChannel::Field && (json.IsBool() || json.IsString())) {
        key.discrete = json;
    } else if (target.channel == ClipChannel::Rotation && target.axis < 0 && json.IsNumber()) {
        // One number for a whole rotation goes to z alone: 90 becomes (0, 0, 90, 0).
        key.value.z = json.AsFloat();
    } else if (json.IsNumber() || json.Size() == 4) {
        key.value = ReadAs(json, reader, Vec4(0));
    } else {
        // The vector that is read into starts at 1 for a scale, since a coordinate left at 0 would
        // flatten the object.
        key.value = Vec4(ReadAs(json, reader, Vec3(target.channel == ClipChannel::Scale ? 1 : 0)), 0);
    }
}

Track ReadTrack(TrackTarget target, const Json& json, Ease defaultEase, Reader& reader) {
    Track track{.target = std::move(target)};
    for (const Json& item : json.Items()) {
        if (item.Size() < 2 || item.Size() > 3) reader.Fail("a key is [time, value] or [time, value, ease]");
        Track::Key key{.time = item[0].AsFloat(),
                       .ease = item.Size() == 3 ? ReadAs(item[2], reader, defaultEase) : defaultEase};
        ReadValue(key, item[1], track.target, reader);
        // Equal times are allowed and make a jump: at that very time KeyAt picks the later of the
        // two keys.
        if (!track.keys.empty() && key.time < track.keys.back().time)
            reader.Fail("the keys are not in the order of their times");
        track.keys.push_back(std::move(key));
    }
    if (track.keys.empty()) reader.Fail("a track needs a key");
    return track;
}

}  // namespace

// Finds the last key at or before the time, or the first key when the time lies before them all.
// The track must have a key, which ReadTrack ensures.
const Track::Key& Track::KeyAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? *next : *(next - 1);
}

Vec4 Track::ValueAt(float time) const {
    const Key& key = KeyAt(time);
    if (&key == &keys.back() || time <= key.time) return key.value;
    const Key& next = *(&key + 1);
    // The ease is that of the key being approached. From 0 at 0 s to 10 at 2 s, a linear ease
    // gives 2.5 at 0.5 s. The divisor is above 0, because `next` lies after `time` and `key`
    // before it.
    return LerpUnclamped(key.value, next.value, ApplyEase(next.ease, (time - key.time) / (next.time - key.time)));
}

void Clip::ReadJson(const Json& json, Reader& reader) {
    const auto source = ReadAs(json, reader, ClipSource{});
    playName = source.name;
    wrap = source.wrap;
    reader.At("tracks", [&] { ReadTracks(source.tracks, source.ease, reader); });
    reader.At("events", [&] { ReadEvents(source.events, reader); });

    for (const Track& track : tracks) length = std::max(length, track.keys.back().time);
    // A written length wins even when keys lie beyond it. Without one, keys up to 1.2 and an event
    // at 1.5 give 1.5.
    length = source.length.value_or(events.empty() ? length : std::max(length, events.back().time));
    if (length < 0) reader.Fail("the length is negative");
    if (!events.empty() && events.back().time > length) reader.Fail("an event lies beyond the clip's end");
}

void Clip::ReadTracks(const Json& json, Ease defaultEase, Reader& reader) {
    for (const Json::Member& object : json.Members()) {
        for (const Json::Member& property : object.value.Members()) {
            reader.At(object.key + ':' + property.key, [&] {
                tracks.push_back(
                    ReadTrack(ParseTarget(object.key, property.key, reader), property.value, defaultEase, reader));
            });
        }
    }
}

void Clip::ReadEvents(const Json& json, Reader& reader) {
    for (const Json& item : json.Items()) {
        if (item.Size() < 2 || item.Size() > 3) reader.Fail("an event is [time, method] or [time, method, argument]");
        // Splits at the last dot: "Lid.Open" calls Open on the object at Lid. Without a dot the
        // path stays empty, which means the root.
        const std::string& call = item[1].AsString();
        const std::size_t dot = call.rfind('.');
        const bool hasPath = dot != std::string::npos;
        events.push_back({.time = item[0].AsFloat(),
                          .method = hasPath ? call.substr(dot + 1) : call,
                          .path = hasPath ? call.substr(0, dot) : "",
                          .argument = item[2]});
    }
    // Stable, so that events at the same time are called in the order in which they are written.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}
