#pragma once

#include <optional>
#include <string>
#include <vector>

class LevelData;

/// Reads a level through before anything is built from it.
namespace LevelValidator {

/// The first thing that is wrong, naming the level, the attribute and the cell or item. Needs the level's templates.
std::optional<std::string> FindFault(const LevelData& level);
/// What a level that passes may still lack: a goal or a limit. Words outside the format are ignored, not refused.
std::vector<std::string> FindWarnings(const LevelData& level);

}  // namespace LevelValidator
