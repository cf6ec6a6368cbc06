#include "engine/io/Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/io/RawBytes.h"

namespace {

constexpr size_t blockSize = 8;

}  // namespace

Cipher::Cipher(std::string key, std::string initialisationVector)
    : key(std::move(key)), initialisationVector(std::move(initialisationVector)) {}

Cipher Cipher::TripleDesEcb(std::string_view key) {
    if (key.size() != 2 * blockSize && key.size() != 3 * blockSize) {
        throw std::runtime_error("A Triple DES key has 16 or 24 bytes");
    }
    // The two-key form uses its first key again as the third.
    std::string threeKeys(key);
    threeKeys += key.substr(0, 3 * blockSize - key.size());
    return {threeKeys, ""};
}

Cipher Cipher::DesCbc(std::string_view key, std::string_view initialisationVector) {
    if (key.size() != blockSize || initialisationVector.size() != blockSize) {
        throw std::runtime_error("A DES key and its initialisation vector have 8 bytes each");
    }
    // OpenSSL keeps single DES in its legacy module; Triple DES with three equal keys is the same cipher.
    const std::string oneKey(key);
    return {oneKey + oneKey + oneKey, std::string(initialisationVector)};
}

std::string Cipher::Encrypt(std::string_view plain) const { return Run(plain, true); }

std::string Cipher::Decrypt(std::string_view enciphered) const { return Run(enciphered, false); }

std::string Cipher::Run(std::string_view input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const EVP_CIPHER* mode = initialisationVector.empty() ? EVP_des_ede3_ecb() : EVP_des_ede3_cbc();
    if (EVP_CipherInit_ex(context.get(), mode, nullptr, RawBytes(key), RawBytes(initialisationVector), encrypt) != 1) {
        throw std::runtime_error("Triple DES is not available");
    }

    std::string output(input.size() + blockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    const int inputSize = static_cast<int>(input.size());
    if (EVP_CipherUpdate(context.get(), RawBytes(output), &bodySize, RawBytes(input), inputSize) != 1 ||
        EVP_CipherFinal_ex(context.get(), RawBytes(output) + bodySize, &tailSize) != 1) {
        throw std::runtime_error("The data is damaged or was enciphered with another key");
    }
    output.resize(static_cast<size_t>(bodySize + tailSize));
    return output;
}
