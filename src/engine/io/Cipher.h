#pragma once

#include <string>
#include <string_view>

/// A block cipher with PKCS #7 padding. A bad key or a text that does not decipher throws `std::runtime_error`.
class Cipher {
public:
    /// Takes a key of 16 or 24 bytes.
    static Cipher TripleDesEcb(std::string_view key);
    /// Takes a key and an initialisation vector of 8 bytes each.
    static Cipher DesCbc(std::string_view key, std::string_view initialisationVector);

    std::string Encrypt(std::string_view plain) const;
    std::string Decrypt(std::string_view enciphered) const;

private:
    Cipher(std::string key, std::string initialisationVector);
    std::string Run(std::string_view input, bool encrypt) const;

    std::string key;
    std::string initialisationVector;  ///< Empty in ECB mode.
};
