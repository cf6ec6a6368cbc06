/*
 * Reads single values for the table loaders and reports what cannot be used. The readers of a row
 * throw, and the loops in ReadRows and ReadRecords catch that for each row, log it and go on. The
 * setting readers and RecordsOf log by themselves and return a fallback or an empty list, so their
 * callers need no handler for a bad value.
 */
#include "economy/tables/TableReading.h"

#include "data/StaticDataManager.h"

namespace TableReading {

// The result refers into the row, so it must not be kept longer than the row.
const std::string& Text(const ConfigData::Attributes& row, std::string_view attribute) {
    const auto found = row.find(attribute);
    if (found == row.end()) throw std::invalid_argument(fmt::format("it has no \"{}\"", attribute));
    return found->second;
}

int Integer(const ConfigData::Attributes& row, std::string_view attribute) { return Integer(Text(row, attribute)); }

std::string TextOrEmpty(const ConfigData::Attributes& row, std::string_view attribute) {
    const auto found = row.find(attribute);
    return found == row.end() ? std::string() : found->second;
}

std::optional<int> IntegerOrNone(const ConfigData::Attributes& row, std::string_view attribute) {
    const auto found = row.find(attribute);
    return found == row.end() ? std::nullopt : Strings::ParseInt(found->second);
}

// The overload for an attribute ends here too, so its message quotes the text but not the
// attribute; WholeNumber names both.
int Integer(std::string_view text) {
    const std::optional<int> number = Strings::ParseInt(text);
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    return *number;
}

std::int64_t WholeNumber(const ConfigData::Attributes& row, std::string_view attribute) {
    const std::string& text = Text(row, attribute);
    const std::optional<std::int64_t> number = Strings::ParseInt64(text);
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is \"{}\", not a whole number", attribute, text));
    return *number;
}

int IntegerAtLeast(const ConfigData::Attributes& row, std::string_view attribute, int lowest) {
    const int number = Integer(row, attribute);
    RequireAtLeast(attribute, number, lowest);
    return number;
}

// Takes 64 bits so that it serves int and WholeNumber values alike. The limit itself passes: with
// a lowest of 0, 0 is accepted and -1 throws.
void RequireAtLeast(std::string_view attribute, std::int64_t value, std::int64_t lowest) {
    if (value < lowest) throw std::invalid_argument(fmt::format("\"{}\" is {}, below {}", attribute, value, lowest));
}

namespace {

// The fallback is returned as given, without being compared with the lowest value, so the caller
// has to choose one that fits.
template <class Number>
Number CheckedSetting(Number value, std::string_view fileId, std::string_view id, Number lowest, Number fallback) {
    // Turned round into a test for value < lowest, this would let NaN through, because ordered
    // comparisons with it are false.
    if (value >= lowest) return value;  // not a number fails this too
    Log::Error("[ConfigManager] Row {} of {} is unusable: {} is below {}; {} stands in for it", id, fileId, value,
               lowest, fallback);
    return fallback;
}

}  // namespace

int SettingAtLeast(const ConfigData& table, std::string_view fileId, std::string_view id, int lowest, int fallback) {
    return CheckedSetting(table.GetInt(id), fileId, id, lowest, fallback);
}

float SettingAtLeast(const ConfigData& table, std::string_view fileId, std::string_view id, float lowest,
                     float fallback) {
    return CheckedSetting(table.GetFloat(id), fileId, id, lowest, fallback);
}

void ReportBadRow(std::string_view table, std::string_view row, const std::exception& failure) {
    Log::Error("[GameManager] Row {} of {} is unusable: {}", row, table, failure.what());
}

// Callers that loop over the result simply do nothing when it is empty. Only JsonError is caught;
// another exception goes on to the caller.
std::vector<Json> RecordsOf(std::string_view fileId, std::string_view member) {
    try {
        const Json file = Json::Parse(StaticDataManager::Instance()->GetData(fileId));
        return file[member].Items();
    } catch (const JsonError& failure) {
        Log::Error("[GameManager] The data file {} has no list \"{}\": {}", fileId, member, failure.what());
        return {};
    }
}

}  // namespace TableReading
