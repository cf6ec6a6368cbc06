#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// Fills the numbered placeholders of a text: "{0} of {1}". A doubled brace stands for a single one.
namespace TextFormat {

using Values = std::vector<std::string>;

template <class... Args>
Values ToValues(const Args&... values) {
    return {fmt::to_string(values)...};
}

/// Throws `std::runtime_error` for a malformed placeholder, or one that has no value.
std::string Fill(std::string_view text, const Values& values);

}  // namespace TextFormat
