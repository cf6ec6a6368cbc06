#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "board/level_text/LayoutValue.h"

/// Reads what the layout writes before a cell's '+', where it ties several cells together.
namespace CellSpecials {

struct TeleporterPair {
    BoardCoord entry;
    BoardCoord exit;
};

/// Each entry ("1A") with the first exit that lists it ("1/2B"), in the order of the entries. One without is skipped.
std::vector<TeleporterPair> PairTeleporters(std::span<const LayoutCell> cells);

/// The n of "nCL"; throws `LevelFormatError` if that is no integer.
std::optional<int> LightNumber(std::string_view special);
/// The cells with a light number, by rising number; of two with one number the first counts.
std::vector<BoardCoord> LightsSequence(std::span<const LayoutCell> cells);

}  // namespace CellSpecials
