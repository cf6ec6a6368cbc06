/*
 * Implements the string encoding and the bounds-checked cursor under the localisation file format.
 * Number reads, string reads and seeks all end in ReadBytes, so the one range check there covers
 * them.
 */
#include "localisation/data/BinaryStream.h"

#include <stdexcept>

namespace Quarvel::Localization::Data {
namespace {

constexpr unsigned groupBits = 7;
constexpr unsigned groupMask = 0x7f;
constexpr unsigned moreGroups = 0x80;
constexpr unsigned maxGroups = 5;

}  // namespace

std::string StringBytesArrayUtils::ToByteArrayFixedSize(std::string_view text, size_t size) {
    std::string bytes(text);
    bytes.resize(size);
    return bytes;
}

std::string StringBytesArrayUtils::FromBytes(std::string_view bytes) {
    // For text that is all zero bytes the search gives npos, and npos + 1 wraps to 0, so the
    // result is empty.
    return std::string(bytes.substr(0, bytes.find_last_not_of('\0') + 1));
}

void BinaryWriter::WriteString(std::string_view text) {
    size_t length = text.size();
    // Low groups go first: 300 is written as 0xAC, 0x02. The cast drops the bits above the low
    // byte.
    for (; length > groupMask; length >>= groupBits) {
        Write(static_cast<uint8_t>(length | moreGroups));
    }
    Write(static_cast<uint8_t>(length));
    WriteBytes(text);
}

std::string_view BinaryReader::ReadBytes(int64_t count) {
    // Comparing with the bytes left, not with position + count, keeps a huge count from
    // overflowing.
    if (count < 0 || static_cast<uint64_t>(count) > bytes.size() - position) {
        throw std::runtime_error("The localisation file ends too early");
    }
    const std::string_view field = bytes.substr(position, static_cast<size_t>(count));
    position += field.size();
    return field;
}

std::string_view BinaryReader::ReadString() {
    int64_t length = 0;
    for (unsigned group = 0; group < maxGroups; ++group) {
        const auto byte = Read<uint8_t>();
        length |= int64_t{byte & groupMask} << (group * groupBits);
        if ((byte & moreGroups) == 0) {
            return ReadBytes(length);
        }
    }
    throw std::runtime_error("The localisation file holds a string with a bad length");
}

void BinaryReader::Seek(int64_t offset) {
    position = 0;
    ReadBytes(offset);
}

}  // namespace Quarvel::Localization::Data
