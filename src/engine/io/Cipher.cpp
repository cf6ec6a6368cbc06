/*
 * Enciphers and deciphers strings with Triple DES, in CBC mode if there is an initialisation
 * vector and in ECB mode if not. The factories bring their keys to 24 bytes, which `Run` splits
 * into three key schedules. `Run` pads before it enciphers, and checks and strips the padding
 * after it deciphers. Enciphering in ECB mode first looks each block up in a table that lasts from
 * call to call, and runs DES only for blocks it does not find.
 */
#include "engine/io/Cipher.h"

#include <openssl/des.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/io/RawBytes.h"

namespace {

constexpr size_t blockSize = 8;

/// The blocks that this thread has lately enciphered in ECB mode with one key, and what each became. ECB enciphers
/// each block alone, so a block met again enciphers as it did; a save written again mostly repeats those before it,
/// with a few values changed or grown in between, which shift what follows them by a few bytes.
class KnownBlocks {
public:
    // What a block became holds for one key only, so a different key empties the table.
    void UseKey(const std::string& key) {
        if (key == usedKey) return;
        usedKey = key;
        Forget();
    }

    // Probes onwards from the block's own slot until it meets the block or an unused slot. The
    // search ends because `Add` leaves at least half of the slots unused. The result points into
    // the table, so it should be read before the next `Add`, which may clear it.
    const std::uint64_t* Find(std::uint64_t plain) const {
        if (slots.empty()) return nullptr;
        for (std::size_t at = SlotOf(plain);; at = (at + 1) % slotCount) {
            if (!slots[at].isUsed) return nullptr;
            if (slots[at].plain == plain) return &slots[at].enciphered;
        }
    }

    // Expects a block that `Find` did not find; a duplicate would take a second slot. The first
    // call creates the table. Once 4096 of the 8192 slots are used, the whole table is emptied,
    // since removing single entries would break the probing past them.
    void Add(std::uint64_t plain, std::uint64_t enciphered) {
        if (slots.empty() || used == slotCount / 2) Forget();
        std::size_t at = SlotOf(plain);
        while (slots[at].isUsed) at = (at + 1) % slotCount;
        slots[at] = {plain, enciphered, true};
        ++used;
    }

private:
    struct Slot {
        std::uint64_t plain = 0;
        std::uint64_t enciphered = 0;
        bool isUsed = false;
    };
    static constexpr std::size_t slotCount = 8192;

    // The shift keeps the top 64 - 51 = 13 bits, a number from 0 to 8191, so it has to change
    // along with `slotCount`.
    static std::size_t SlotOf(std::uint64_t plain) { return (plain * 0x9E3779B97F4A7C15ull) >> 51; }
    void Forget() {
        slots.assign(slotCount, {});
        used = 0;
    }

    std::string usedKey;
    std::vector<Slot> slots;
    std::size_t used = 0;
};

// Shared by the `Cipher` objects of one thread, and in need of no lock.
thread_local KnownBlocks knownBlocks;

}  // namespace

Cipher::Cipher(std::string key, std::string initialisationVector)
    : key(std::move(key)), initialisationVector(std::move(initialisationVector)) {}

Cipher Cipher::TripleDesEcb(std::string_view key) {
    if (key.size() != 2 * blockSize && key.size() != 3 * blockSize) {
        throw std::runtime_error("A Triple DES key has 16 or 24 bytes");
    }
    // The two-key form uses its first key again as the third.
    std::string threeKeys(key);
    // A key of 16 bytes gains its first 24 - 16 = 8 again; one of 24 gains nothing.
    threeKeys += key.substr(0, 3 * blockSize - key.size());
    return {threeKeys, ""};
}

Cipher Cipher::DesCbc(std::string_view key, std::string_view initialisationVector) {
    if (key.size() != blockSize || initialisationVector.size() != blockSize) {
        throw std::runtime_error("A DES key and its initialisation vector have 8 bytes each");
    }
    // Triple DES with three equal keys is the same cipher.
    const std::string oneKey(key);
    // Triple DES enciphers, deciphers and enciphers again. With equal keys the second step undoes
    // the first, which leaves a single DES pass.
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
        // Adds 1 to 8 bytes that each hold their own count: 13 bytes gain three 3s, and 16 gain
        // eight 8s. As there is always some padding, the last byte can tell `Decrypt` how much to
        // remove.
        const size_t padding = blockSize - input.size() % blockSize;
        output.assign(input);
        output.append(padding, static_cast<char>(padding));
    } else {
        // Even an empty text enciphers to one whole block, so such a length cannot come from
        // `Encrypt`. The check also ensures that there is a last byte to read below.
        if (input.empty() || input.size() % blockSize != 0) {
            throw std::runtime_error("The data is damaged or was enciphered with another key");
        }
        output.assign(input);
    }
    const int direction = encrypt ? DES_ENCRYPT : DES_DECRYPT;
    if (initialisationVector.empty() && encrypt) {
        KnownBlocks& known = knownBlocks;
        known.UseKey(key);
        for (size_t at = 0; at < output.size(); at += blockSize) {
            std::uint64_t plain = 0;
            // Copied, because the string's bytes need not be aligned for a 64-bit number. The
            // number merely identifies the block, so byte order does not matter.
            std::memcpy(&plain, output.data() + at, blockSize);
            if (const std::uint64_t* enciphered = known.Find(plain)) {
                std::memcpy(output.data() + at, enciphered, blockSize);
                continue;
            }
            DES_cblock block{};
            std::memcpy(block, output.data() + at, blockSize);
            DES_ecb3_encrypt(&block, &block, &schedules[0], &schedules[1], &schedules[2], direction);
            std::memcpy(output.data() + at, block, blockSize);
            std::uint64_t enciphered = 0;
            std::memcpy(&enciphered, block, blockSize);
            known.Add(plain, enciphered);
        }
    } else if (initialisationVector.empty()) {
        // Deciphering cannot use the table, which is searched by plain block.
        for (size_t at = 0; at < output.size(); at += blockSize) {
            DES_cblock block{};
            std::memcpy(block, output.data() + at, blockSize);
            DES_ecb3_encrypt(&block, &block, &schedules[0], &schedules[1], &schedules[2], direction);
            std::memcpy(output.data() + at, block, blockSize);
        }
    } else {
        DES_cblock chain{};
        // The library advances `chain` as it works, so it gets a copy and each call starts from
        // the stored vector.
        std::memcpy(chain, initialisationVector.data(), blockSize);
        const std::string source = output;
        DES_ede3_cbc_encrypt(RawBytes(source), RawBytes(output), static_cast<long>(source.size()), &schedules[0],
                             &schedules[1], &schedules[2], &chain, direction);
    }
    if (!encrypt) {
        // Unsigned, or a byte above 127 could turn into a huge size. An ending of 3 3 3 is
        // removed, while 2 3 3 is refused. The limit of `blockSize` also keeps the comparison
        // inside `output`, which has at least one block.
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
