/*
 * Reads the special texts of layout cells by their endings: A for a teleporter entry, B for an
 * exit, CL for a numbered light. Teleporters take two passes, entries first and then exits, so an
 * exit may come before its entry in the layout.
 */
#include "board/level_text/CellSpecials.h"

#include <algorithm>
#include <map>

#include "board/level_text/LevelText.h"
#include "engine/Engine.h"

namespace CellSpecials {
namespace {

struct Teleporter {
    std::string id;
    BoardCoord position;
    std::optional<BoardCoord> exit;
};

// Needs a special that is not empty; callers test its ending first. "3A" gives "3".
std::string WithoutSuffix(const LayoutCell& cell) { return cell.special.substr(0, cell.special.size() - 1); }

std::vector<Teleporter> FindEntries(std::span<const LayoutCell> cells) {
    std::vector<Teleporter> entries;
    for (const LayoutCell& cell : cells) {
        if (!cell.special.ends_with('A')) continue;
        const std::string id = WithoutSuffix(cell);
        if (std::ranges::find(entries, id, &Teleporter::id) != entries.end()) {
            Log::Warning("[LevelData] Duplicate Entry teleporter id: {}", id);
        } else {
            entries.push_back({id, cell.position, std::nullopt});
        }
    }
    return entries;
}

// One exit can serve several entries: "1/2B" connects 1 and 2. An entry keeps the first exit found
// for it.
void ConnectExit(const LayoutCell& exit, std::vector<Teleporter>& entries) {
    for (const std::string& id : LevelText::Split(WithoutSuffix(exit), "/")) {
        const auto entry = std::ranges::find(entries, id, &Teleporter::id);
        if (entry == entries.end()) {
            Log::Warning("[LevelData] Missing an entry teleporter with id: {}for exit teleporter {}", id,
                         exit.position.Label());
        } else if (!entry->exit) {
            entry->exit = exit.position;
        }
    }
}

}  // namespace

std::vector<TeleporterPair> PairTeleporters(std::span<const LayoutCell> cells) {
    std::vector<Teleporter> entries = FindEntries(cells);
    for (const LayoutCell& cell : cells) {
        // Without entries, exits are passed over with no warning.
        if (!entries.empty() && cell.special.ends_with('B')) ConnectExit(cell, entries);
    }
    std::vector<TeleporterPair> pairs;
    for (const Teleporter& entry : entries) {
        if (entry.exit) pairs.push_back({entry.position, *entry.exit});
    }
    return pairs;
}

std::optional<int> LightNumber(std::string_view special) {
    if (!special.ends_with("CL")) return std::nullopt;
    // "12CL" gives "12". For "CL" alone the search returns npos, and npos + 1 wraps to 0, so
    // ReadInt gets an empty text.
    return LevelText::ReadInt(special.substr(0, special.find_last_not_of("CL") + 1));
}

std::vector<BoardCoord> LightsSequence(std::span<const LayoutCell> cells) {
    std::map<int, BoardCoord> byNumber;
    for (const LayoutCell& cell : cells) {
        // The map sorts by number, so 10 comes after 2, and emplace keeps the first cell when a
        // number repeats.
        if (const std::optional<int> number = LightNumber(cell.special)) byNumber.emplace(*number, cell.position);
    }
    std::vector<BoardCoord> sequence;
    for (const auto& [number, position] : byNumber) sequence.push_back(position);
    return sequence;
}

}  // namespace CellSpecials
