/*
 * Reduces a path to its last segment and reads the text asset of that name.
 */
#include "engine/assets/Resources.h"

// Without a slash, `npos + 1` wraps to 0 and the whole path is kept.
std::string_view Resources::NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<AssetSource> source = Assets::Read("text", NameOf(path));
    if (!source) return std::nullopt;
    return std::move(source->bytes);
}
