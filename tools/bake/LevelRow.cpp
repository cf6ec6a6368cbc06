/*
 * Turns JSON objects into table rows in which every value is a text. TableRow converts the members
 * one by one; LevelRow builds on it, insists on certain members, fills in the level numbers, and
 * replaces three lists of rows by one text each, once their sizes agree with the layout. Bad input
 * ends in a runtime_error that says what is wrong.
 */
#include "bake/LevelRow.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

struct LevelRowGrid {
    std::string text;
    size_t rows = 0;
    size_t columns = 0;
};

std::string AttributeText(const Json& value) {
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsBool()) {
        return value.AsBool() ? "TRUE" : "FALSE";
    }
    return value.IsNull() ? "" : value.Dump();
}

LevelRowGrid ReadGrid(const Json& level, const std::string& member) {
    const Json& rows = level[member];
    if (!rows.IsArray() || rows.Items().empty() || !std::ranges::all_of(rows.Items(), &Json::IsString)) {
        throw std::runtime_error(fmt::format("\"{}\" must be a list of rows", member));
    }
    LevelRowGrid grid;
    for (const Json& row : rows.Items()) {
        const std::string& cells = row.AsString();
        const auto columns = static_cast<size_t>(std::ranges::count(cells, ',')) + 1;
        ++grid.rows;
        // The game drops an empty cell, which would shift the rest of its row.
        if (("," + cells + ",").find(",,") != std::string::npos) {
            // The commas put around the row make an empty first or last cell show as `,,` too:
            // `1,2,` becomes `,1,2,,`.
            throw std::runtime_error(fmt::format("\"{}\", row {}: a cell is empty", member, grid.rows));
        }
        if (grid.rows > 1 && columns != grid.columns) {
            throw std::runtime_error(
                fmt::format("\"{}\", row {}: {} cells after rows of {}", member, grid.rows, columns, grid.columns));
        }
        grid.columns = columns;
        // The rows `1,2` and `3,4` become `1,2;3,4`, with 2 rows and 2 columns.
        grid.text += grid.rows > 1 ? ";" + cells : cells;
    }
    return grid;
}

}  // namespace

Json TableRow(const Json& source) {
    if (!source.IsObject()) {
        throw std::runtime_error("a row must be an object");
    }
    Json row = Json::Object();
    for (const auto& [name, value] : source.Members()) {
        row.Set(name, AttributeText(value));
    }
    return row;
}

Json LevelRow(const Json& source, int number) {
    if (source.IsObject()) {
        // This must look at the source, because TableRow dumps a list or an object into a text,
        // which then passes for a real one. A source that is no object is left for TableRow to
        // refuse.
        for (const char* member : {"maxColors", "avatar", "win", "lose", "specials"}) {
            if (source.Contains(member) && (source[member].IsArray() || source[member].IsObject())) {
                throw std::runtime_error(fmt::format("\"{}\" must be a text, not a list or an object", member));
            }
        }
    }
    Json row = TableRow(source);
    for (const char* member : {"maxColors", "avatar", "win", "lose", "specials"}) {
        if (!row.Contains(member)) {
            throw std::runtime_error(fmt::format("\"{}\" is missing", member));
        }
    }
    // A number given in the source wins; otherwise level 12 gets the text `12` for either member.
    for (const char* member : {"level", "oldLevel"}) {
        if (!row.Contains(member)) {
            row.Set(member, std::to_string(number));
        }
    }
    // The layout is read ahead as the measure for the others. The loop reads it again to set its
    // joined text over the dumped list that TableRow left.
    const LevelRowGrid layout = ReadGrid(source, "layout");
    for (const char* member : {"layout", "spawners", "eligibleSpawners"}) {
        const LevelRowGrid grid = ReadGrid(source, member);
        if (grid.rows != layout.rows || grid.columns != layout.columns) {
            throw std::runtime_error(fmt::format("\"{}\" has {} rows of {}, the layout {} rows of {}", member,
                                                 grid.rows, grid.columns, layout.rows, layout.columns));
        }
        row.Set(member, grid.text);
    }
    return row;
}
