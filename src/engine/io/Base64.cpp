/*
 * Converts between bytes and Base64 with OpenSSL's block functions, and adds the checks and the
 * trimming that these leave to the caller.
 */
#include "engine/io/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/io/RawBytes.h"

namespace Base64 {

std::string Encode(std::string_view bytes) {
    // Four digits for every three bytes begun, and one place for the zero that the library writes
    // at the end: 4 bytes need 2 * 4 + 1 = 9, cut to 8 below.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(RawBytes(text), RawBytes(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c) != 0; });

    // The library reads "=" as a zero digit wherever it stands.
    const size_t paddingStart = std::min(digits.find('='), digits.size());
    const size_t padding = digits.size() - paddingStart;
    const bool isPaddedWell = padding <= 2 && digits.find_first_not_of('=', paddingStart) == std::string::npos;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(RawBytes(bytes), RawBytes(digits), static_cast<int>(digits.size()));
    if (!isPaddedWell || digits.size() % 4 != 0 || length != static_cast<int>(bytes.size())) {
        throw std::runtime_error("The text is not valid Base64");
    }
    // The library counts padding as decoded bytes: "QQ==" gives 3, of which 3 - 2 = 1 is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Base64
