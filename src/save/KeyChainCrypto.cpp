/*
 * Turns UTF-8 text into UTF-16 bytes, enciphers them with DES in CBC mode and encodes the result
 * as Base64; Decrypt takes the same steps backwards. Both derive the key and the initialisation
 * vector from the secret alone, so nothing else has to be stored beside the text.
 */
#include "save/KeyChainCrypto.h"

#include <codecvt>
#include <locale>
#include <stdexcept>

#include "engine/io/Base64.h"
#include "engine/io/Cipher.h"

namespace KeyChainCrypto {
namespace {

constexpr size_t keySize = 8;

using Utf16Converter = std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>;

std::string ToUtf16LittleEndian(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : Utf16Converter().from_bytes(std::string(text))) {
        // The low byte goes first: "A", 0x0041, becomes 41 00.
        bytes += static_cast<char>(unit & 0xff);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string FromUtf16LittleEndian(std::string_view bytes) {
    if (bytes.size() % 2 != 0) {
        throw std::runtime_error("The key chain does not hold UTF-16 text");
    }
    std::u16string units;
    for (size_t index = 0; index < bytes.size(); index += 2) {
        // Without the casts to unsigned, a byte of 0x80 or more could be sign-extended and
        // overwrite the other half.
        units +=
            static_cast<char16_t>(static_cast<uint8_t>(bytes[index]) | static_cast<uint8_t>(bytes[index + 1]) << 8);
    }
    return Utf16Converter().to_bytes(units);
}

Cipher CipherFor(std::string_view secret) {
    std::string key;
    std::string iv;
    GetKeys(secret, key, iv);
    return Cipher::DesCbc(key, iv);
}

}  // namespace

std::string Crypt(std::string_view text, std::string_view secret) {
    return Base64::Encode(CipherFor(secret).Encrypt(ToUtf16LittleEndian(text)));
}

std::string Decrypt(std::string_view text, std::string_view secret) {
    return FromUtf16LittleEndian(CipherFor(secret).Decrypt(Base64::Decode(text)));
}

void GetKeys(std::string_view secret, std::string& key, std::string& iv) {
    if (secret.empty()) {
        throw std::invalid_argument("The key chain's pass phrase is empty");
    }
    // Longer secrets are cut to 8 bytes and shorter ones filled up: "abc" gives the key "abcccccc"
    // and the vector "cbaaaaaa", while "0123456789" gives "01234567" and "98765432".
    key = secret;
    key.resize(keySize, secret.back());
    iv.assign(secret.rbegin(), secret.rend());
    iv.resize(keySize, secret.front());
}

}  // namespace KeyChainCrypto
