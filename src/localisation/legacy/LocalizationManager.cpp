/*
 * Loads one language's text table and answers lookups from it. The language name and the table
 * live together in WorldState, and LoadLanguage is what fills both.
 */
#include "localisation/legacy/LocalizationManager.h"

namespace LocalizationManager {
namespace {

struct State {
    std::string currentLanguage;
    std::optional<std::map<std::string, std::string>> textTable;
};

// Reads lines in pairs: "hello", "Hi", "bye" gives one entry, hello to Hi, as the last key has no
// text line. The first of two equal keys wins.
std::map<std::string, std::string> ParseTable(std::string_view resource) {
    std::vector<std::string> lines = Strings::Split(Strings::ReplaceAll(resource, "\r\n", "\n"), '\n');
    if (lines.back().empty()) lines.pop_back();
    std::map<std::string, std::string> table;
    for (size_t line = 0; line + 1 < lines.size(); line += 2) {
        // A text has to fit on one line, so its line breaks are written as a backslash and an n.
        table.emplace(lines[line], Strings::ReplaceAll(lines[line + 1], "\\n", "\n"));
    }
    return table;
}

}  // namespace

bool LoadLanguage(SystemLanguage language) {
    State& state = WorldState<State>();
    if (state.currentLanguage == EnumName(language)) return false;
    state.currentLanguage = EnumName(language);
    const std::optional<std::string> resource =
        Resources::LoadText(std::string(customizedPath) + "Text/" + state.currentLanguage);
    // Without a resource the earlier table stays, though the language name has already changed.
    if (resource) state.textTable = ParseTable(*resource);
    return resource.has_value();
}

const std::string& GetLanguageLoaded() { return WorldState<State>().currentLanguage; }

std::string GetText(const std::string& key) {
    const auto& table = WorldState<State>().textTable;
    if (!table) return {};
    return table->contains(key) ? table->at(key) : key;
}

int GetTextLines(const std::string& key) {
    const auto& table = WorldState<State>().textTable;
    return table && table->contains(key) ? static_cast<int>(Strings::Split(table->at(key), '|').size()) : 0;
}

}  // namespace LocalizationManager
