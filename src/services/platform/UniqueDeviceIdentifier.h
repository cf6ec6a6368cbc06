#pragma once

#include <optional>
#include <string>

/// An identifier of this device. It is kept in the key-chain store, so a reset of the game leaves it.
namespace Quarvel::DeviceIdentifier::UniqueDeviceIdentifier {

inline constexpr char DeviceIdentifierKey[] = "Quarvel.DeviceIdentifier";

/// Whether the preferences stand in when the store cannot be written; off unless set.
bool EnablePlayerPrefsFallback();
void SetEnablePlayerPrefsFallback(bool enable);

/// Nothing when it cannot be kept; the next call tries again.
std::optional<std::string> GetOrCreateDeviceIdentifier();

}  // namespace Quarvel::DeviceIdentifier::UniqueDeviceIdentifier
