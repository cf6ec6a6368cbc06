#pragma once

#include <string>
#include <string_view>

/// The save file's cipher: Triple DES under a key of 16 or 24 bytes, as Base64. A bad key or text throws.
namespace EncryptionHelper {

std::string Encrypt(std::string_view input, std::string_view key);
std::string Decrypt(std::string_view input, std::string_view key);

}  // namespace EncryptionHelper
