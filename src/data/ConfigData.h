#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Json;

/// A row's texts by attribute name, in name order: one list rather than a tree, for a table lasts the whole run.
class TableAttributes {
public:
    using value_type = std::pair<std::string, std::string>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    TableAttributes() = default;
    /// Of two with one name the first stays.
    TableAttributes(std::initializer_list<value_type> pairs);

    const_iterator find(std::string_view name) const;
    iterator find(std::string_view name);
    bool contains(std::string_view name) const { return find(name) != end(); }
    /// Throws `std::out_of_range` when there is none.
    const std::string& at(std::string_view name) const;
    /// Adds an empty one if there is none.
    std::string& operator[](std::string_view name);
    void reserve(size_t count) { pairs.reserve(count); }

    const_iterator begin() const { return pairs.begin(); }
    const_iterator end() const { return pairs.end(); }
    iterator begin() { return pairs.begin(); }
    iterator end() { return pairs.end(); }
    bool empty() const { return pairs.empty(); }
    size_t size() const { return pairs.size(); }

    bool operator==(const TableAttributes&) const = default;

private:
    const_iterator LowerBound(std::string_view name) const;

    std::vector<value_type> pairs;
};

/// An object of texts, as the table's row was.
Json ToJson(const TableAttributes& attributes);

/// One configuration table: rows of text attributes, in file order. A getter warns of what is missing and gives 0,
/// false or an empty text.
class ConfigData {
public:
    using Attributes = TableAttributes;

    struct Row {
        /// The texts of its primary-key attributes, joined by "_".
        std::string id;
        Attributes attributes;
    };

    /// A text that is missing or malformed leaves the table as it was; a bad row is skipped.
    void Init(std::string_view json, const std::vector<std::string>& primaryKey, std::string_view ressourceUIDPrefix);
    /// Why the text last given to `Init` was not taken, or empty when it was.
    const std::string& Refusal() const { return refusal; }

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
    std::string refusal;
};
