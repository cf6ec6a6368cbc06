/*
 * Checksums over bytes in memory or in a file, computed by OpenSSL and zlib.
 */
#include "engine/io/Digest.h"

#include <fmt/format.h>
#include <openssl/md5.h>
#include <zlib.h>

#include <array>

#include "engine/io/File.h"
#include "engine/io/RawBytes.h"

namespace Digest {

// As in the cipher: the digest's own function, without the providers that the general interface loads.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::string Md5(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    MD5(RawBytes(bytes), bytes.size(), digest.data());
    // Each byte takes two digits, zero-padded, so a byte of 10 gives "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
#pragma GCC diagnostic pop

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, RawBytes(bytes), bytes.size()));
}

std::uint32_t Crc32OfFile(const std::filesystem::path& path) {
    // Starts from zlib's initial value, 0. Each piece continues from the checksum so far, so where
    // the pieces split does not change the result.
    uLong crc = crc32_z(0, nullptr, 0);
    File::ReadInPieces(path, [&](std::string_view piece) { crc = crc32_z(crc, RawBytes(piece), piece.size()); });
    return static_cast<std::uint32_t>(crc);
}

}  // namespace Digest
