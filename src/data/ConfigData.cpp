/*
 * Turns the text of a JSON table into rows of text attributes and answers lookups by row id and
 * attribute name. `Init` parses the whole text before it clears anything, then `AddRow` builds
 * each row, joins its id from the primary-key attributes, appends it to `datas` and notes its
 * position in `rowById`. The getters go from id to position to row, and the typed ones convert
 * what `GetString` returns. A row's attributes sit in one vector sorted by name, so lookups are
 * binary searches and insertion has to keep the order.
 */
#include "data/ConfigData.h"

#include "engine/Engine.h"

namespace {

/// The rows are the first member of the text's one value.
std::vector<Json> ParseRows(std::string_view text) {
    const Json table = Json::Parse(text);
    // Checked before the next line, because `front()` on an empty list is undefined.
    if (table.Size() == 0) throw JsonError("it has no list of rows");
    // An object and an array around the rows are read alike: {"t": [r1, r2]} and [[r1, r2]] both
    // give r1, r2.
    return (table.IsArray() ? table.Items().front() : table.Members().front().value).Items();
}

}  // namespace

TableAttributes::TableAttributes(std::initializer_list<value_type> list) {
    pairs.reserve(list.size());
    for (const value_type& pair : list) {
        // `operator[]` puts each pair in its sorted place, so the list may come in any order.
        // Without the check a later pair of the same name would overwrite the earlier one.
        if (!contains(pair.first)) (*this)[pair.first] = pair.second;
    }
}

// The first pair whose name is not less than `name`: where it is, or where it would have to be
// inserted.
TableAttributes::const_iterator TableAttributes::LowerBound(std::string_view name) const {
    return std::ranges::lower_bound(pairs, name, std::less<>(),
                                    [](const value_type& pair) -> std::string_view { return pair.first; });
}

TableAttributes::const_iterator TableAttributes::find(std::string_view name) const {
    const const_iterator found = LowerBound(name);
    // The lower bound of an absent name is the next greater one, so the names must be compared:
    // with "a" and "c" held, a search for "b" lands on "c".
    return found != pairs.end() && found->first == name ? found : pairs.end();
}

TableAttributes::iterator TableAttributes::find(std::string_view name) {
    return pairs.begin() + (std::as_const(*this).find(name) - pairs.cbegin());
}

const std::string& TableAttributes::at(std::string_view name) const {
    const const_iterator found = find(name);
    if (found == end()) throw std::out_of_range(fmt::format("no attribute {}", name));
    return found->second;
}

std::string& TableAttributes::operator[](std::string_view name) {
    const const_iterator found = LowerBound(name);
    if (found != pairs.end() && found->first == name) return pairs[found - pairs.cbegin()].second;
    // Inserting at the lower bound keeps the list sorted. It may move the other pairs, so
    // references and iterators taken earlier do not outlast it.
    return pairs.insert(found, {std::string(name), std::string()})->second;
}

Json ToJson(const TableAttributes& attributes) {
    Json object = Json::Object();
    for (const auto& [name, value] : attributes) object.Set(name, Json(value));
    return object;
}

void ConfigData::Init(std::string_view json, const std::vector<std::string>& primaryKey,
                      std::string_view ressourceUIDPrefix) {
    if (json.empty()) {
        Log::Error("[ConfigManager] Null Json");
        refusal = "it is missing or empty";
        return;
    }
    std::vector<Json> rows;
    try {
        rows = ParseRows(json);
    } catch (const JsonError& error) {
        Log::Error("[ConfigManager] A table is unreadable and keeps its rows: {}", error.what());
        refusal = fmt::format("it is not a table: {}", error.what());
        return;
    }
    // From here the new text counts as taken, even if some of its rows are skipped below.
    refusal.clear();
    prefix = ressourceUIDPrefix;
    // `rowById` holds positions in `datas`, so the two are emptied together. Pointers that
    // `GetAttributes` gave out earlier end here.
    datas.clear();
    rowById.clear();
    datas.reserve(rows.size());
    for (const Json& row : rows) {
        // Caught row by row, so a bad row costs only itself; `AddRow` throws for a missing key
        // before it touches the table.
        try {
            AddRow(row, primaryKey);
        } catch (const JsonError& error) {
            Log::Error("[ConfigManager] Skipping the row {}: {}", row.Dump(), error.what());
        }
    }
}

const ConfigData::Attributes* ConfigData::GetAttributes(std::string_view id) const {
    if (const auto row = rowById.find(id); row != rowById.end()) return &datas[row->second].attributes;
    Log::Warning("Invalid config ressourceId: {}", id);
    return nullptr;
}

std::string ConfigData::GetString(std::string_view ressourceUID, std::string_view attributeId) const {
    const auto row = rowById.find(ressourceUID);
    if (row == rowById.end()) {
        Log::Warning("[ConfigManager] Invalid config ressourceUID: {}", ressourceUID);
        return {};
    }
    const Attributes& attributes = datas[row->second].attributes;
    const auto attribute = attributes.find(attributeId);
    // An attribute that is present but empty counts as missing, and is warned of below.
    if (attribute != attributes.end() && !attribute->second.empty()) return attribute->second;
    if (attributes.empty()) {
        Log::Warning("[ConfigManager] '{}' attributes were not found while searching for '{}'", ressourceUID,
                     attributeId);
    } else {
        Log::Warning("[ConfigManager] '{}' was not found in '{}' dictionnary", attributeId, ressourceUID);
    }
    return {};
}

int ConfigData::GetInt(std::string_view ressourceUID, std::string_view attributeId) const {
    // Text that cannot be read as a number gives 0 too, so a caller cannot tell it from a stored
    // 0.
    return Strings::ParseInt(GetString(ressourceUID, attributeId)).value_or(0);
}

float ConfigData::GetFloat(std::string_view ressourceUID, std::string_view attributeId) const {
    return Strings::ParseFloat(GetString(ressourceUID, attributeId)).value_or(0);
}

bool ConfigData::GetBool(std::string_view ressourceUID, std::string_view attributeId) const {
    return Strings::ParseBool(GetString(ressourceUID, attributeId)).value_or(false);
}

void ConfigData::PrintData() const {
    for (const Row& row : datas) Log::Warning("{}: {}", row.id, ToJson(row.attributes).Dump());
}

void ConfigData::AddRow(const Json& json, const std::vector<std::string>& primaryKey) {
    Row row;
    row.attributes.reserve(json.Members().size());
    for (const auto& [name, value] : json.Members()) row.attributes[name] = value.AsString();
    std::vector<std::string> keyTexts;
    for (const std::string& key : primaryKey) {
        if (!row.attributes.contains(key)) throw JsonError("it lacks " + key);
        keyTexts.push_back(row.attributes[key]);
    }
    // The order of `primaryKey` matters: "eventName" and "level" with the texts "Spring" and "12"
    // give "Spring_12".
    row.id = Strings::Join(keyTexts, "_");
    // `datas.size()` is the position the row is about to take. For an id already present nothing
    // is inserted, and the first row stays.
    if (rowById.try_emplace(row.id, datas.size()).second) {
        datas.push_back(std::move(row));
    } else {
        Log::Warning("[ConfigManager] Trying to add duplicate id {} in configData ressource dictionary", row.id);
    }
}
