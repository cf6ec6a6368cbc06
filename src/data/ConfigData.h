#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class Json;

/// One configuration table: rows of text attributes, in file order. A getter warns of what is missing and gives 0,
/// false or an empty text.
class ConfigData {
public:
    using Attributes = std::map<std::string, std::string, std::less<>>;

    struct Row {
        /// The texts of its primary-key attributes, joined by "_".
        std::string id;
        Attributes attributes;
    };

    /// A text that is missing or malformed leaves the table as it was; a bad row is skipped.
    void Init(std::string_view json, const std::vector<std::string>& primaryKey, std::string_view ressourceUIDPrefix);

    int DataCount() const { return static_cast<int>(datas.size()); }
    auto begin() const { return datas.begin(); }
    auto end() const { return datas.end(); }
    const std::string& RessourceUIDPrefix() const { return prefix; }

    bool HasRessource(std::string_view ressourceUID) const { return rowById.contains(ressourceUID); }
    /// Null when there is no such row.
    const Attributes* GetAttributes(std::string_view id) const;
    // Tables of named constants keep them under "value".
    std::string GetString(std::string_view ressourceUID, std::string_view attributeId = "value") const;
    int GetInt(std::string_view ressourceUID, std::string_view attributeId = "value") const;
    float GetFloat(std::string_view ressourceUID, std::string_view attributeId = "value") const;
    bool GetBool(std::string_view ressourceUID, std::string_view attributeId = "value") const;

    void PrintData() const;

private:
    void AddRow(const Json& json, const std::vector<std::string>& primaryKey);

    std::vector<Row> datas;
    std::map<std::string, std::size_t, std::less<>> rowById;
    std::string prefix;
};
