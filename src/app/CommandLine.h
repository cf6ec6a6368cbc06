#pragma once

#include <optional>
#include <string>
#include <utility>

/// What the game was asked for when it was started. Its reading is a source of its own, since the library that
/// reads it is slow to compile.
struct LaunchOptions {
    std::string saveFolder;
    std::pair<int, int> size;
    bool fullscreen = false;
};

/// Fills `options` from the command line. Gives the program's exit code instead when it should end at once: after
/// the help, or a mistake that it has explained.
std::optional<int> ReadCommandLine(int argc, char** argv, LaunchOptions& options);
