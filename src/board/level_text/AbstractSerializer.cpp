/*
 * Writes and reads a file as a tag, a version and then the subclass's data. The static getters
 * read just the start of that layout, and ReadFromFile checks it before handing the stream to
 * ReadFileData. The helpers spell out each byte of a number, so the format does not depend on the
 * machine's byte order.
 */
#include "board/level_text/AbstractSerializer.h"

#include <fstream>

namespace {

constexpr unsigned groupBits = 7;
constexpr unsigned moreGroups = 1U << groupBits;
constexpr unsigned intBits = 32;

template <class Stream>
Stream Open(const std::filesystem::path& fileName) {
    Stream stream;
    // Set before open, so that a file that cannot be opened throws too.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream.open(fileName, std::ios::binary);
    return stream;
}

// At the end of the file get() sets failbit, which throws on streams from Open, so the end marker
// is not taken for a byte.
uint32_t ReadByte(std::istream& stream) { return static_cast<uint32_t>(stream.get()); }

/// The length comes first, in groups of seven bits, lowest first.
void WriteText(std::ostream& stream, const std::string& text) {
    size_t length = text.size();
    // A length of 300 goes out as 172 (44 + 128, more to come) and then 2; an empty text is a
    // single 0.
    for (; length >= moreGroups; length >>= groupBits) stream.put(static_cast<char>(length % moreGroups + moreGroups));
    stream.put(static_cast<char>(length));
    stream << text;
}

std::string ReadText(std::istream& stream) {
    uint32_t length = 0;
    // Reads five groups at most, at shifts 0 to 28: 172 and 2 give 44 + (2 << 7) = 300.
    for (unsigned shift = 0; shift < intBits; shift += groupBits) {
        const uint32_t group = ReadByte(stream);
        length |= (group % moreGroups) << shift;
        if (group < moreGroups) break;
    }
    // Grown byte by byte, so that a wild length runs into the end of the file and not out of memory.
    std::string text;
    while (text.size() < length) {
        text.push_back(static_cast<char>(ReadByte(stream)));
    }
    return text;
}

void WriteInt(std::ostream& stream, int32_t value) {
    // Lowest byte first: 258 becomes 2, 1, 0, 0.
    for (unsigned shift = 0; shift < intBits; shift += 8) {
        stream.put(static_cast<char>(static_cast<uint32_t>(value) >> shift));
    }
}

int32_t ReadInt(std::istream& stream) {
    uint32_t value = 0;
    for (unsigned shift = 0; shift < intBits; shift += 8) value |= ReadByte(stream) << shift;
    return static_cast<int32_t>(value);
}

}  // namespace

AbstractSerializer::AbstractSerializer(std::filesystem::path fileName, std::string fileHeaderTag)
    : fileName(std::move(fileName)), fileHeaderTag(std::move(fileHeaderTag)) {}

std::string AbstractSerializer::GetFileHeaderTag(const std::filesystem::path& fileName) {
    auto stream = Open<std::ifstream>(fileName);
    return ReadText(stream);
}

int32_t AbstractSerializer::GetFileVersion(const std::filesystem::path& fileName) {
    auto stream = Open<std::ifstream>(fileName);
    ReadText(stream);
    return ReadInt(stream);
}

SerializerResult AbstractSerializer::WriteToFile() {
    auto stream = Open<std::ofstream>(fileName);
    WriteText(stream, fileHeaderTag);
    WriteInt(stream, serializerVersion);
    WriteFileData(stream);
    // Closed by hand, because a failed last flush throws here but would be swallowed by the
    // destructor.
    stream.close();
    return SerializerResult::Success;
}

SerializerResult AbstractSerializer::ReadFromFile() {
    auto stream = Open<std::ifstream>(fileName);
    if (ReadText(stream) != fileHeaderTag) return SerializerResult::ErrorInvalidFileType;
    const int32_t fileVersion = ReadInt(stream);
    if (fileVersion > serializerVersion) return SerializerResult::ErrorNewerFileVersionNotSupported;
    ReadFileData(fileVersion, stream);
    return SerializerResult::Success;
}
