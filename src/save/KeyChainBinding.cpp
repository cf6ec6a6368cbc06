/*
 * Reads, writes and deletes one file that holds two texts, joined by a separator and enciphered
 * under the build's pass phrase. Each operation works out the file's path afresh, with a folder on
 * external storage preferred to the persistent one. Reading and writing turn exceptions into
 * false, and deletion logs its error.
 */
#include "save/KeyChainBinding.h"

#include "config/BuildInfoStore.h"
#include "engine/assets/Paths.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/File.h"
#include "engine/platform/Device.h"
#include "save/KeyChainCrypto.h"

namespace KeyChainBinding {
namespace {

std::string PassPhrase() { return BuildInfo::GetString("client.vantle.app.KeyChainPassPhrase"); }

// The choice is not remembered, so a record is found again only while the same storage is
// available as when it was written.
std::filesystem::path BuildKeyChainStorePath() {
    if (const auto external = Device::Current().ExternalStorageFolder()) {
        const std::filesystem::path folder = *external / "Quarvel";
        std::error_code error;
        // A folder that exists already is no error, so only a real failure leads to the fallback.
        std::filesystem::create_directories(folder, error);
        if (!error) {
            Log::Info("Got internal path: {}", external->string());
            return folder / KeyChainStoreFile;
        }
    }
    Log::Info("Using fallback path: {}", SavePath().string());
    return SavePath();
}

}  // namespace

bool GetKeyChainData(std::string& applicationKey, std::string& data) {
    applicationKey.clear();
    data.clear();
    try {
        const std::filesystem::path store = BuildKeyChainStorePath();
        if (!std::filesystem::exists(store)) {
            return true;
        }
        const std::string record = KeyChainCrypto::Decrypt(File::Read(store), PassPhrase());
        const auto parts = Strings::Split(record, SeparatorChar);
        if (parts.size() < 2) {
            return false;
        }
        // Assigned only once both parts are known to exist, so a failed read leaves both texts
        // empty.
        applicationKey = parts[0];
        data = parts[1];
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SetKeyChainData(std::string_view applicationKey, std::string_view data) {
    try {
        const std::filesystem::path store = BuildKeyChainStorePath();
        // Neither text may contain the separator, since reading takes the first two parts alone.
        const std::string record = fmt::format("{}{}{}", applicationKey, SeparatorChar, data);
        // The text is enciphered before the file is touched, so a failure there leaves the old
        // store in place.
        File::Replace(store, KeyChainCrypto::Crypt(record, PassPhrase()));
        return true;
    } catch (const std::exception& error) {
        Log::Error("[KeyChainBinding] {}", error.what());
        return false;
    }
}

void DeleteKeyChainData() {
    std::error_code error;
    // A missing file sets no error, so deleting twice is quiet.
    std::filesystem::remove(BuildKeyChainStorePath(), error);
    if (error) {
        Log::Error("[KeyChainBinding] {}", error.message());
    }
}

std::filesystem::path SavePath() { return Paths::Persistent() / KeyChainStoreFile; }

}  // namespace KeyChainBinding
