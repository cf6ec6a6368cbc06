#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quarvel::Localization::Data {

namespace StringBytesArrayUtils {
/// The text cut or padded with zero bytes to exactly `size` bytes.
std::string ToByteArrayFixedSize(std::string_view text, size_t size);
std::string FromBytes(std::string_view bytes);
}  // namespace StringBytesArrayUtils

/// Builds the little-endian bytes of a localisation file.
class BinaryWriter {
public:
    template <std::integral T>
    void Write(T number) {
        for (size_t index = 0; index < sizeof(T); ++index) {
            bytes += static_cast<char>(static_cast<uint64_t>(number) >> (8 * index));
        }
    }
    void WriteBytes(std::string_view more) { bytes += more; }
    /// The length in groups of seven bits, then the text.
    void WriteString(std::string_view text);

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};

/// Reads what `BinaryWriter` wrote, and throws rather than step outside the bytes.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes(bytes) {}

    template <std::integral T>
    T Read() {
        const std::string_view field = ReadBytes(sizeof(T));
        uint64_t number = 0;
        for (size_t index = 0; index < sizeof(T); ++index) {
            number |= uint64_t{static_cast<uint8_t>(field[index])} << (8 * index);
        }
        return static_cast<T>(number);
    }
    std::string_view ReadBytes(int64_t count);
    std::string_view ReadString();
    void Seek(int64_t offset);

private:
    std::string_view bytes;
    size_t position = 0;
};

}  // namespace Quarvel::Localization::Data
