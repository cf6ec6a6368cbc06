#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Everyday text operations. None depends on the locale; case means ASCII case.
namespace Strings {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitSkippingEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The whole text must be the number, give or take blanks and a plus sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Strings
