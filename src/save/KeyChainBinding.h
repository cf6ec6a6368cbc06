#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// One small enciphered record that is kept apart from the save, and so survives a reset of the game.
namespace KeyChainBinding {

inline constexpr char SeparatorChar = '|';
inline constexpr char KeyChainStoreFile[] = "keyChainStore.dat";

/// Without a store: true and two empty texts. With an unreadable one: false and two empty texts.
bool GetKeyChainData(std::string& applicationKey, std::string& data);
bool SetKeyChainData(std::string_view applicationKey, std::string_view data);
void DeleteKeyChainData();
std::filesystem::path SavePath();

}  // namespace KeyChainBinding
