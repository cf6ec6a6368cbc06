/*
 * Finds this device's identifier in the key-chain store, or makes one and writes it there. The
 * world state holds both the cached result and the fallback flag, and the store is consulted only
 * while nothing is cached.
 */
#include "services/platform/UniqueDeviceIdentifier.h"

#include "engine/assets/Preferences.h"
#include "engine/base/WorldState.h"
#include "save/KeyChainBinding.h"
#include "services/platform/Utils.h"

namespace Quarvel::DeviceIdentifier::UniqueDeviceIdentifier {
namespace {

struct State {
    std::optional<std::string> cachedIdentifier;
    bool isFallbackEnabled = false;
};

std::optional<std::string> ReadOrCreate() {
    std::string key;
    std::string identifier;
    KeyChainBinding::GetKeyChainData(key, identifier);
    if (!identifier.empty() && key == DeviceIdentifierKey) return identifier;

    // An identifier already in the preferences is preferred to a new one, and the write below then
    // tries to put it in the store.
    if (EnablePlayerPrefsFallback()) identifier = Preferences::GetString(DeviceIdentifierKey);
    if (identifier.empty()) identifier = Thrumwork::Utils::NewGuid();
    if (KeyChainBinding::SetKeyChainData(DeviceIdentifierKey, identifier)) return identifier;

    // An identifier that cannot be kept is not handed out, since the next run would come up with a
    // different one.
    if (!EnablePlayerPrefsFallback()) return std::nullopt;
    Preferences::SetString(DeviceIdentifierKey, identifier);
    return identifier;
}

}  // namespace

bool EnablePlayerPrefsFallback() { return WorldState<State>().isFallbackEnabled; }

void SetEnablePlayerPrefsFallback(bool enable) { WorldState<State>().isFallbackEnabled = enable; }

std::optional<std::string> GetOrCreateDeviceIdentifier() {
    std::optional<std::string>& cached = WorldState<State>().cachedIdentifier;
    if (!cached) cached = ReadOrCreate();
    return cached;
}

}  // namespace Quarvel::DeviceIdentifier::UniqueDeviceIdentifier
