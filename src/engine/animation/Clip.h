#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

class Reader;

/// What a clip does at its end. `Once` stops; `Hold` stays at the end and goes on counting as playing.
NAMED_ENUM(WrapMode, Once, Loop, PingPong, Hold);

/// What a track drives, on the object at `path`.
struct TrackTarget {
    /// `Offset` is added to wherever the object is put otherwise.
    NAMED_MEMBER_ENUM(Channel, Position, Offset, Rotation, Scale, Color, Alpha, Active, Enabled, Field);

    bool operator==(const TrackTarget&) const = default;

    std::string path;
    Channel channel = Channel::Position;
    std::string component;  ///< For `Enabled` and `Field`.
    std::string field;
    int axis = -1;  ///< The one coordinate that is driven, or -1 for all.
};

/// The keys of one property.
struct Track {
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Linear;
        Json discrete;  ///< In place of `value`, for a flag or a name, which cannot be blended.
    };

    const Key& KeyAt(float time) const;
    Vec4 ValueAt(float time) const;

    TrackTarget target;
    std::vector<Key> keys;  ///< Never empty.
};

/// A call of a described method at a fixed time of a clip.
struct ClipEvent {
    float time = 0;
    std::string method;
    std::string path;
    Json argument;
};

/// Keyframed motion for a tree of objects, with events (docs/content.md).
class Clip : public Asset {
public:
    static constexpr std::string_view kind = "clip";

    void ReadJson(const Json& json, Reader& reader);
    Json ToJson() const { return Name(); }

    /// What a clip player knows it by: the "name" in its source, or else the asset's.
    const std::string& PlayName() const { return playName.empty() ? Name() : playName; }
    float Length() const { return length; }
    const std::vector<Track>& Tracks() const { return tracks; }
    /// In the order of their times.
    const std::vector<ClipEvent>& Events() const { return events; }

    WrapMode wrap = WrapMode::Once;

private:
    void ReadTracks(const Json& json, Ease defaultEase, Reader& reader);
    void ReadEvents(const Json& json, Reader& reader);

    std::string playName;
    float length = 0;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};
