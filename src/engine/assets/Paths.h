#pragma once

#include <filesystem>

/// Where the game's files are. These outlast a world, so a restarted game finds its save again.
namespace Paths {

/// The baked content: "data" beside the program, or else "share/quillary" in its install prefix.
std::filesystem::path Data();
/// Takes effect for the next world; an empty path goes back to the default.
void SetData(std::filesystem::path folder);

/// The read-only files that ship with the game: bundles, data files and their manifests.
std::filesystem::path Streaming();

/// The player's own folder, created if need be: "quillary" in `$XDG_DATA_HOME` or in "~/.local/share".
std::filesystem::path Persistent();
/// An empty path goes back to the default.
void SetPersistent(std::filesystem::path folder);

}  // namespace Paths
