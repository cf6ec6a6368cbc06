/*
 * Enciphers first and encodes second, so the result is printable text; decryption undoes the two
 * steps in the opposite order.
 */
#include "save/EncryptionHelper.h"

#include "engine/io/Base64.h"
#include "engine/io/Cipher.h"

std::string EncryptionHelper::Encrypt(std::string_view input, std::string_view key) {
    return Base64::Encode(Cipher::TripleDesEcb(key).Encrypt(input));
}

std::string EncryptionHelper::Decrypt(std::string_view input, std::string_view key) {
    return Cipher::TripleDesEcb(key).Decrypt(Base64::Decode(input));
}
