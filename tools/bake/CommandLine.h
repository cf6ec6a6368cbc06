#pragma once

#include <filesystem>
#include <optional>
#include <vector>

/// What the baker was asked to do. Its reading is a source of its own, since the library that reads it is slow to
/// compile.
struct BakeCommand {
    std::filesystem::path sources;
    std::filesystem::path data;
    std::filesystem::path cache;
    std::vector<std::filesystem::path> ownSources;
    unsigned jobs = 1;
};

/// Fills `command` from the command line. Gives the program's exit code instead when it should end at once: after
/// the help, or a mistake that it has explained.
std::optional<int> ReadCommandLine(int argc, char** argv, BakeCommand& command);
