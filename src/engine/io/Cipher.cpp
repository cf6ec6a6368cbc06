#include "engine/io/Cipher.h"

#include <openssl/des.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/io/RawBytes.h"

namespace {

constexpr size_t blockSize = 8;

/// What this thread last enciphered in ECB mode, and with which key. ECB enciphers each block alone, so a block that
/// is the same as one then, counted from the start or from the end, enciphers as it did; a save written again
/// mostly repeats the one before, with a few values changed or grown in between.
struct LastEcbText {
    std::string key;
    std::string plain;
    std::string enciphered;

    /// Where the same block was enciphered last time, if it was.
    const char* Find(std::string_view text, std::size_t at) const {
        const auto isAt = [&](std::size_t then) {
            return then + blockSize <= plain.size() &&
                   std::memcmp(text.data() + at, plain.data() + then, blockSize) == 0;
        };
        if (isAt(at)) return enciphered.data() + at;
        const std::size_t fromEnd = text.size() - at;
        if (fromEnd <= plain.size() && isAt(plain.size() - fromEnd)) return enciphered.data() + plain.size() - fromEnd;
        return nullptr;
    }
};

thread_local LastEcbText lastEcbText;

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
    // Triple DES with three equal keys is the same cipher.
    const std::string oneKey(key);
    return {oneKey + oneKey + oneKey, std::string(initialisationVector)};
}

std::string Cipher::Encrypt(std::string_view plain) const { return Run(plain, true); }

std::string Cipher::Decrypt(std::string_view enciphered) const { return Run(enciphered, false); }

// The cipher's own functions, which OpenSSL 3 calls deprecated: its general interface loads the library's providers
// and touches about two megabytes more of its code, for the same bytes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::string Cipher::Run(std::string_view input, bool encrypt) const {
    std::array<DES_key_schedule, 3> schedules{};
    for (size_t i = 0; i < schedules.size(); ++i) {
        DES_cblock part{};
        std::memcpy(part, key.data() + i * blockSize, blockSize);
        DES_set_key_unchecked(&part, &schedules[i]);
    }
    std::string output;
    if (encrypt) {
        const size_t padding = blockSize - input.size() % blockSize;
        output.assign(input);
        output.append(padding, static_cast<char>(padding));
    } else {
        if (input.empty() || input.size() % blockSize != 0) {
            throw std::runtime_error("The data is damaged or was enciphered with another key");
        }
        output.assign(input);
    }
    const int direction = encrypt ? DES_ENCRYPT : DES_DECRYPT;
    if (initialisationVector.empty() && encrypt) {
        LastEcbText& last = lastEcbText;
        const bool isSameKey = last.key == key;
        std::string plain = output;
        for (size_t at = 0; at < output.size(); at += blockSize) {
            if (const char* known = isSameKey ? last.Find(plain, at) : nullptr) {
                std::memcpy(output.data() + at, known, blockSize);
                continue;
            }
            DES_cblock block{};
            std::memcpy(block, output.data() + at, blockSize);
            DES_ecb3_encrypt(&block, &block, &schedules[0], &schedules[1], &schedules[2], direction);
            std::memcpy(output.data() + at, block, blockSize);
        }
        last.key = key;
        last.plain = std::move(plain);
        last.enciphered = output;
    } else if (initialisationVector.empty()) {
        for (size_t at = 0; at < output.size(); at += blockSize) {
            DES_cblock block{};
            std::memcpy(block, output.data() + at, blockSize);
            DES_ecb3_encrypt(&block, &block, &schedules[0], &schedules[1], &schedules[2], direction);
            std::memcpy(output.data() + at, block, blockSize);
        }
    } else {
        DES_cblock chain{};
        std::memcpy(chain, initialisationVector.data(), blockSize);
        const std::string source = output;
        DES_ede3_cbc_encrypt(RawBytes(source), RawBytes(output), static_cast<long>(source.size()), &schedules[0],
                             &schedules[1], &schedules[2], &chain, direction);
    }
    if (!encrypt) {
        const size_t padding = static_cast<unsigned char>(output.back());
        const bool isPadded = padding >= 1 && padding <= blockSize &&
                              std::all_of(output.end() - static_cast<std::ptrdiff_t>(padding), output.end(),
                                          [&](char byte) { return static_cast<unsigned char>(byte) == padding; });
        if (!isPadded) throw std::runtime_error("The data is damaged or was enciphered with another key");
        output.resize(output.size() - padding);
    }
    return output;
}
#pragma GCC diagnostic pop
