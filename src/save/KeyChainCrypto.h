#pragma once

#include <string>
#include <string_view>

/// The key chain's cipher: DES over UTF-16, as Base64. An empty secret or a text that does not decipher throws.
namespace KeyChainCrypto {

std::string Crypt(std::string_view text, std::string_view secret);
std::string Decrypt(std::string_view text, std::string_view secret);
/// The key is the start of the secret and the initialisation vector its end, backwards.
void GetKeys(std::string_view secret, std::string& key, std::string& iv);

}  // namespace KeyChainCrypto
