#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Thrown by whatever reads a level's texts and finds them malformed.
struct LevelFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The cutting and number reading that all attributes of a level share.
namespace LevelText {

/// Cuts at each of the separator characters and drops the empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

// These throw `LevelFormatError`.
int ReadInt(std::string_view text);
float ReadFloat(std::string_view text);
bool ReadBool(std::string_view text);

}  // namespace LevelText
