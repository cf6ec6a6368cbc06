#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Small values by key, kept in the persistent folder. They are written by `Save`, on pause and on quit.
/// A key that is missing or holds another kind of value gives the fallback.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});

void SetInt(std::string_view key, int value);
void SetInt64(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// A failure is logged, and the next save tries again.
void Save();

}  // namespace Preferences
