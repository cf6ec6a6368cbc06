#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "playtest/Roam.h"
#include "playtest/RoamKills.h"
#include "playtest/Soak.h"

/// What playtest was asked for when it was started. Its reading is a source of its own, which includes none of the
/// game's headers, since the library that reads it is slow to compile.
struct PlaytestCommandLine {
    std::string data;
    std::uint64_t seed = 1;
    /// Empty keeps the screen's designed size.
    std::optional<std::pair<int, int>> size;
    SoakOptions soak;
    RoamOptions roam;
    KillOptions kills;
    /// The bench's `--levels`: empty times the bench's own level and rooms.
    std::vector<int> surveyed;
    bool isSoak = false;
    bool isRoam = false;
    bool hasKills = false;
    bool isBench = false;
};

/// Reads a text option and answers whether it was well formed.
using TextOptionReader = std::function<bool(const std::string& text)>;

/// Fills `line` from the command line; `clock` and `locale` read those two options, and `commands` ends the help.
/// Gives the program's exit code instead when it should end at once: after the help, or a mistake that it has
/// explained.
std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& commands, const TextOptionReader& clock,
                                   const TextOptionReader& locale, PlaytestCommandLine& line);
