#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Time.h"
#include "engine/types/Codec.h"
#include "engine/world/Templates.h"

/// What loading a `T` gives: a reference to a template for `SceneObject`, and a shared asset for anything else.
template <class T>
using Loaded = std::conditional_t<std::is_same_v<T, SceneObject>, Ref<SceneObject>, AssetRef<T>>;

template <class T>
constexpr std::string_view KindOf() {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return Templates::templateKind;
    } else {
        return T::kind;
    }
}

/// Logs an error and answers null if the asset is missing or malformed.
template <class T>
Loaded<T> LoadByName(std::string_view name) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return Templates::Load(name);
    } else {
        return Assets::Load<T>(name);
    }
}

/// A load that leaves the current frame alone: it is done from the next frame on.
template <class T>
class AssetRequest {
public:
    explicit AssetRequest(std::function<Loaded<T>()> load) : load(std::move(load)) {}

    bool IsDone() const { return Time::Frame() > startFrame; }
    float Progress() const { return IsDone() ? 1 : 0; }
    /// Null when there is no such asset. Asking early loads it at once.
    Loaded<T> Result() const { return load(); }

private:
    std::function<Loaded<T>()> load;
    std::int64_t startFrame = Time::Frame();
};
