#pragma once

#include <string>
#include <string_view>

/// The standard alphabet with "=" padding and no line breaks.
namespace Base64 {

std::string Encode(std::string_view bytes);

/// Skips white space; throws `std::runtime_error` for anything else that is not Base64.
std::string Decode(std::string_view text);

}  // namespace Base64
