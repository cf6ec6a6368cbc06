#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/LoadedAsset.h"

/// The resource store: shipped assets by name, with no bundle to load. Folders before the name are ignored.
namespace Resources {

std::string_view NameOf(std::string_view path);

/// The bytes of a text resource, or nothing.
std::optional<std::string> LoadText(std::string_view path);

/// Null, with nothing logged, when there is no such `T`. `Load<SceneObject>` gives a template.
template <class T>
Loaded<T> Load(std::string_view path) {
    return Assets::Exists(KindOf<T>(), NameOf(path)) ? LoadByName<T>(NameOf(path)) : nullptr;
}

}  // namespace Resources
