/*
 * Text goes in as views and comes out as new strings, except from Trim, which hands back a view
 * and so needs the caller's text to stay alive. The number parsers share one template that trims,
 * drops a plus sign and then insists that the whole rest is the number. Letters are compared and
 * changed one byte at a time, and bytes outside ASCII pass through as they are.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Strings {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // from_chars takes neither leading blanks nor a plus sign, so both go first. "+5" is read as
    // 5, while "+-5" keeps its plus and fails.
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so without the check of the end
    // "12px" would pass as 12. Numbers out of range come back as an error, and "inf" and "nan",
    // which it does read for floats, are refused here.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    // Text of nothing but blanks gives an empty view. For "  ab " the first is 2 and the last is
    // 3, so the length is 3 - 2 + 1 = 2.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at once every time and the loop would never end. What was put
    // in is not searched again: "aaa" with "aa" turned to "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitSkippingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) result.append(i ? separator : "").append(pieces[i]);
    return result;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualIgnoringCase(Trim(text), "true")) return true;
    if (EqualIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

}  // namespace Strings
