#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Digest {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

/// The checksum that zip archives use.
std::uint32_t Crc32(std::string_view bytes);
/// Of a whole file, read a piece at a time.
std::uint32_t Crc32OfFile(const std::filesystem::path& path);

}  // namespace Digest
