/*
 * Converts cell coordinates to and from the names of cells, and shifts them within limits.
 */
#include "board/grid/BoardCoord.h"

#include <algorithm>

#include "board/level_text/LevelText.h"
#include "engine/Engine.h"

BoardCoord BoardCoord::ParseCoordFromString(std::string_view name) {
    if (std::ranges::count(name, ',') != 1) {
        Log::Error("[BoardCoord] Invalid board piece naming format: {}", name);
        return MinusOnes;
    }
    const size_t comma = name.find(',');
    std::string_view rowText = name.substr(0, comma);
    // "[3,5] Template" leaves "3" here, and "5" once the rest is cut at its bracket. A missing
    // opening bracket is accepted, a missing closing one throws.
    if (const size_t open = rowText.find('['); open != std::string_view::npos) rowText.remove_prefix(open + 1);
    const std::string_view rest = name.substr(comma + 1);
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) {
        throw LevelFormatError(fmt::format("the cell name '{}' has no closing bracket", name));
    }
    return {LevelText::ReadInt(rowText), LevelText::ReadInt(rest.substr(0, close))};
}

void BoardCoord::OffsetByAndClamp(BoardCoord offset, int clampToMaxRow, int clampToMaxColumn) {
    OffsetBy(offset);
    // The limits are inclusive, so they are last indices, not sizes: with a limit of 8, row 9
    // becomes 8 and row -1 becomes 0.
    row = std::max(0, std::min(row, clampToMaxRow));
    col = std::max(0, std::min(col, clampToMaxColumn));
}

std::string BoardCoord::Label() const { return fmt::format("[{},{}]", row, col); }

std::string BoardCoord::ToString() const { return fmt::format("[BoardCoord] ({},{})", row, col); }
