#pragma once

#include "data/ConfigData.h"
#include "engine/Engine.h"

/// Reads tables and saved texts so that one bad value is logged and costs nothing but itself.
namespace TableReading {

/// What becomes of a row that cannot be read.
enum class BadRow {
    Skip,
    KeepBlank,  ///< for tables that are read by position
};

// For the parser of a row: these throw when the value is missing or no integer.
const std::string& Text(const ConfigData::Attributes& row, std::string_view attribute);
int Integer(const ConfigData::Attributes& row, std::string_view attribute);
/// For an attribute that a row may leave out: no text then, and nothing logged.
std::string TextOrEmpty(const ConfigData::Attributes& row, std::string_view attribute);
/// The same for a number: none when it is left out or is no whole number.
std::optional<int> IntegerOrNone(const ConfigData::Attributes& row, std::string_view attribute);
int Integer(std::string_view text);
/// A moment or a span in seconds, which may lie far past 2038: read whole, never through a float.
std::int64_t WholeNumber(const ConfigData::Attributes& row, std::string_view attribute);
/// `Integer`, which also throws when the number lies below `lowest`.
int IntegerAtLeast(const ConfigData::Attributes& row, std::string_view attribute, int lowest);
/// Throws, naming the attribute, when `value` lies below `lowest`.
void RequireAtLeast(std::string_view attribute, std::int64_t value, std::int64_t lowest);

/// A named constant of a table such as "generalConfig" that lies below `lowest` is refused with the file, the row and
/// the reason, and `fallback` stands in for it. A row that is left out reads as 0, and is refused too where 0 is.
int SettingAtLeast(const ConfigData& table, std::string_view fileId, std::string_view id, int lowest, int fallback);
float SettingAtLeast(const ConfigData& table, std::string_view fileId, std::string_view id, float lowest,
                     float fallback);

void ReportBadRow(std::string_view table, std::string_view row, const std::exception& failure);
/// The list that a record file holds under `member`.
std::vector<Json> RecordsOf(std::string_view fileId, std::string_view member);

/// One record for each row of a configuration table, made by `parse(key, attributes)`.
template <class Parse>
auto ReadRows(const ConfigData& table, std::string_view tableName, Parse parse, BadRow badRow = BadRow::Skip) {
    std::vector<std::invoke_result_t<Parse, std::string, ConfigData::Attributes>> records;
    for (const ConfigData::Row& row : table) {
        try {
            records.push_back(parse(row.id, row.attributes));
        } catch (const std::exception& failure) {
            ReportBadRow(tableName, row.id, failure);
            if (badRow == BadRow::KeepBlank) records.emplace_back();
        }
    }
    return records;
}

/// Checks nothing beyond what the record's type does.
inline constexpr auto anyRecord = [](const auto&) {};

/// The same for a record file; `check` throws for a record that reads but must not be used.
template <class T, class Check = decltype(anyRecord)>
std::vector<T> ReadRecords(std::string_view fileId, std::string_view member, BadRow badRow = BadRow::Skip,
                           Check check = anyRecord) {
    std::vector<T> records;
    for (const Json& row : RecordsOf(fileId, member)) {
        try {
            T record = FromJson<T>(row, std::string(fileId));
            check(std::as_const(record));
            records.push_back(std::move(record));
        } catch (const std::exception& failure) {
            ReportBadRow(fileId, row.Dump(), failure);
            if (badRow == BadRow::KeepBlank) records.emplace_back();
        }
    }
    return records;
}

/// The JSON that the save holds under `key`; an empty or unreadable text gives the default.
template <class T>
T ReadSaved(std::string_view key, std::string_view text) {
    if (text.empty()) return {};
    try {
        return FromJson<T>(Json::Parse(text), std::string(key));
    } catch (const std::exception& failure) {
        Log::Error("[GameManager] The saved value \"{}\" is unreadable: {}", key, failure.what());
        return {};
    }
}

}  // namespace TableReading
