#include "engine/io/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <stdexcept>

#include "engine/io/File.h"
#include "engine/io/RawBytes.h"

namespace Digest {

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, RawBytes(bytes), bytes.size()));
}

std::uint32_t Crc32OfFile(const std::filesystem::path& path) {
    uLong crc = crc32_z(0, nullptr, 0);
    File::ReadInPieces(path, [&](std::string_view piece) { crc = crc32_z(crc, RawBytes(piece), piece.size()); });
    return static_cast<std::uint32_t>(crc);
}

}  // namespace Digest
