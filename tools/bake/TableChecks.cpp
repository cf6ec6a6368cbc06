/*
 * Checks table rows and records against fixed lower bounds, and the dates of calendar rows for
 * form and order. Both entry points look through a constant list for the bounds that apply, then
 * turn the value into text and parse it as the kind that the bound asks for. Nothing is changed or
 * returned: a value passes in silence or an exception gives the reason.
 */
#include "bake/TableChecks.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/base/DateText.h"
#include "engine/base/Strings.h"

namespace {

enum class Kind {
    Integer,  ///< fits an int
    Seconds,  ///< a moment or a span, which may lie past 2038
    Real,
};

/// A number that must not lie below `lowest`: of every row, or of the rows whose id is `row` (or begins with it, when
/// it ends in "_").
struct Bound {
    std::string_view table;
    std::string_view row;
    std::string_view attribute;
    Kind kind;
    double lowest;
};

// To bound another attribute, add a line here. An empty row means every row of the table.
constexpr Bound rowBounds[] = {
    {"outOfMovesPrices", "", "hardCurrencyPrice", Kind::Integer, 0},
    {"outOfMovesPrices", "", "bonusMoves", Kind::Integer, 0},
    {"outOfMovesPrices", "", "powerup1", Kind::Integer, 0},
    {"outOfMovesPrices", "", "powerup2", Kind::Integer, 0},
    {"outOfMovesPrices", "", "powerup3", Kind::Integer, 0},
    {"outOfMovesPrices", "", "powerup4", Kind::Integer, 0},
    {"generalConfig", "MAX_LIVES", "value", Kind::Integer, 1},
    {"otherIncomes", "RESALE_VALUE", "value", Kind::Real, 0},
    {"endOfContentConfiguration", "EOC_END_TIME_EPOCH_SECONDS_", "value", Kind::Seconds, 0},
};

/// The same for the records of a list, whichever file holds it.
struct RecordBound {
    std::string_view list;
    std::string_view attribute;
    double lowest;
};

constexpr RecordBound recordBounds[] = {
    {"levelRewards", "reward", 0},
    {"roomUnlocks", "starsToUnlock", 0},
    {"storyCooldown", "number", 0},
};

// Brings both forms to one: the text "5" and the number 5 both become 5 without quotes, so the
// checks need only parse text.
std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

// Gives nothing when the text does not parse as that kind. A double holds every int exactly, and
// whole seconds up to 2^53, far beyond any date in use.
std::optional<double> NumberOf(const std::string& text, Kind kind) {
    switch (kind) {
        case Kind::Integer:
            if (const auto number = Strings::ParseInt(text)) return *number;
            return std::nullopt;
        case Kind::Seconds:
            if (const auto number = Strings::ParseInt64(text)) return static_cast<double>(*number);
            return std::nullopt;
        case Kind::Real:
            if (const auto number = Strings::ParseDouble(text)) return *number;
            return std::nullopt;
    }
    return std::nullopt;
}

void CheckNumber(std::string_view attribute, const Json& value, Kind kind, double lowest) {
    const std::string text = TextOf(value);
    const std::optional<double> number = NumberOf(text, kind);
    if (!number) {
        throw std::runtime_error(fmt::format("\"{}\" is \"{}\", not {}", attribute, text,
                                             kind == Kind::Real ? "a number" : "a whole number"));
    }
    // Written as "not at least" and not as "below", so that a NaN, which fails every comparison,
    // is refused too. A value equal to the bound passes.
    if (!(*number >= lowest)) throw std::runtime_error(fmt::format("\"{}\" is {}, below {}", attribute, text, lowest));
}

// "MAX_LIVES" fits that id alone, while "EOC_END_TIME_EPOCH_SECONDS_" ends in "_" and so also fits
// "EOC_END_TIME_EPOCH_SECONDS_2".
bool Names(std::string_view bound, std::string_view id) {
    return bound.empty() || (bound.ends_with('_') ? id.starts_with(bound) : id == bound);
}

// The count serves only to compare two dates with each other.
std::chrono::milliseconds::rep DateOf(const Json& row, std::string_view attribute) {
    const std::string text = row.Contains(attribute) ? TextOf(row[attribute]) : "";
    const std::optional<UtcTime> moment = ParseDateText(text);
    if (!moment) throw std::runtime_error(fmt::format("\"{}\" is \"{}\", not a date", attribute, text));
    return moment->time_since_epoch().count();
}

}  // namespace

namespace TableChecks {

void CheckRow(const std::string& table, const Json& row) {
    // A row without an id can still meet the bounds that name no row.
    const std::string id = row.Contains("id") ? TextOf(row["id"]) : "";
    for (const Bound& bound : rowBounds) {
        // An absent attribute is no error here; only values that are present are held to their
        // bounds.
        if (bound.table != table || !Names(bound.row, id) || !row.Contains(bound.attribute)) continue;
        CheckNumber(bound.attribute, row[bound.attribute], bound.kind, bound.lowest);
    }
    if (table == "eventCalendar") {
        // Called only for the exception that an unreadable date raises; these two times are not
        // compared with anything.
        for (const char* attribute : {"teaserTime", "warningTime"}) DateOf(row, attribute);
        // Equal times pass, so an event may end at the moment it starts.
        if (DateOf(row, "endTime") < DateOf(row, "startTime")) throw std::runtime_error("it ends before it starts");
    }
}

void CheckRecord(const std::string& list, const Json& record) {
    // A list may hold plain values, which have no attributes to check.
    if (!record.IsObject()) return;
    for (const RecordBound& bound : recordBounds) {
        // Matched by the list's name alone: a "levelRewards" list is checked in whatever file it
        // stands. A reward of -1 is refused with "reward" is -1, below 0.
        if (bound.list != list || !record.Contains(bound.attribute)) continue;
        CheckNumber(bound.attribute, record[bound.attribute], Kind::Integer, bound.lowest);
    }
}

}  // namespace TableChecks
