/*
 * Merges the sources under levels/ and tables/ into one JSON text per data file. Each source adds
 * to the data file that its path names, so one table can be spread over many files. Rows are
 * converted and checked on the way in, and nothing is turned into text until all sources are read.
 * Levels must come before tables, because the main level table gets its filler row only while it
 * does not exist yet. Errors gather their place on the way out, as in "tables/prices.json: row 3:
 * ...".
 */
#include "bake/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "bake/LevelRow.h"
#include "bake/TableChecks.h"

namespace {

const std::string mainLevelTable = "levels";

/// A data file, whose members grow with each of its sources.
class DataFile {
public:
    void AddRow(const std::string& list, Json row) { Member(list).Push(std::move(row)); }

    void AddTable(const std::string& id, const Json& rows) {
        // Creates the list even when there are no rows, so an empty table still ships as an empty
        // list.
        Member(id);
        for (size_t index = 0; index < rows.Size(); ++index) {
            AddRow(id, At(fmt::format("row {}", index + 1), [&] {
                       Json row = TableRow(rows[index]);
                       TableChecks::CheckRow(id, row);
                       return row;
                   }));
        }
    }

    // Lists of the same name from several files are joined in reading order: [1, 2] and then [3]
    // give [1, 2, 3]. Anything else may be given only once.
    void AddRecord(const Json& record) {
        for (const auto& [name, value] : record.Members()) {
            // The array test comes first in the condition, so other values are never asked for
            // their size or items.
            for (size_t index = 0; value.IsArray() && index < value.Size(); ++index) {
                At(fmt::format("\"{}\", row {}", name, index + 1),
                   [&] { TableChecks::CheckRecord(name, value[index]); });
            }
            Json& member = Member(name);
            // An empty list is what a new member starts as, so it is taken to mean "not given yet"
            // and replaced by a value of any type.
            if (member == Json::Array()) {
                member = value;
            } else if (member.IsArray() && value.IsArray()) {
                for (const Json& item : value.Items()) member.Push(item);
            } else {
                throw std::runtime_error(fmt::format("\"{}\" is already given by another file", name));
            }
        }
    }

    std::string Text() const {
        Json content = Json::Object();
        for (const auto& [name, value] : members) content.Set(name, value);
        return content.Dump();
    }

private:
    /// A new member starts as an empty list.
    Json& Member(const std::string& name) {
        // A linear search over a vector, which keeps members in the order they first appear. The
        // reference holds only until another member is added, as that may move them all.
        const auto found = std::ranges::find(members, name, &Json::Member::key);
        return found != members.end() ? found->value : members.emplace_back(Json::Member{name, Json::Array()}).value;
    }

    std::vector<Json::Member> members;
};

using DataFiles = std::map<std::string, DataFile>;

void AddTableSource(const SourceFile& file, DataFiles& dataFiles) {
    // Both tables/prices.json and tables/prices/winter.json go into "prices".
    const std::string id = file.Folder(1).empty() ? file.path.stem().string() : file.Folder(1);
    const Json source = Json::Parse(file.text);
    if (source.IsArray()) {
        dataFiles[id].AddTable(id, source);
    } else if (source.IsObject()) {
        dataFiles[id].AddRecord(source);
    } else {
        throw std::runtime_error("expected a list of rows or an object");
    }
}

// A level in a folder below its table's belongs to the group that the folder names, as an event's levels do; its
// row is keyed by the group and its number.
void AddLevelSource(const SourceFile& file, DataFiles& dataFiles) {
    // levels/001.json belongs to the main table, levels/event/001.json to the table "event", and
    // levels/event/spring/001.json to the same table with the group "spring".
    const std::string id = file.Folder(1).empty() ? mainLevelTable : file.Folder(1);
    const std::string group = file.Folder(2);
    Json source = Json::Parse(file.text);
    // Set before the row is made, so that the group is part of what the conversion sees.
    if (!group.empty() && source.IsObject()) source.Set("eventName", group);
    // Leading zeros are harmless: "001" gives 1. A name that does not start with a number gives 0
    // and is refused.
    const int number = std::atoi(file.path.stem().c_str());
    if (number <= 0) {
        throw std::runtime_error("a level's file is named after its number, as in 001.json");
    }
    // The game finds level n at position n of its main table.
    if (id == mainLevelTable && !dataFiles.contains(id)) {
        // Position 0 is filled with a copy of the first level read, under number 0. With 001.json
        // first, the table starts with rows 0 and 1, and level 1 stands at position 1.
        dataFiles[id].AddRow(id, LevelRow(source, 0));
    }
    dataFiles[id].AddRow(id, LevelRow(source, number));
}

}  // namespace

std::map<std::string, std::string> BakeDataFiles(const SourceTree& sources) {
    DataFiles dataFiles;
    for (const SourceFile& file : sources.StartingWith("levels/")) {
        At(file.path, [&] { AddLevelSource(file, dataFiles); });
    }
    for (const SourceFile& file : sources.StartingWith("tables/")) {
        At(file.path, [&] { AddTableSource(file, dataFiles); });
    }
    // Adds no rows, but makes sure that the main table and its list exist even when there are no
    // levels.
    dataFiles[mainLevelTable].AddTable(mainLevelTable, Json::Array());

    std::map<std::string, std::string> texts;
    for (const auto& [id, dataFile] : dataFiles) {
        texts[id] = dataFile.Text();
    }
    return texts;
}
