#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "content/storage/StorageContracts.h"
#include "core/singletons/SingletonBehaviour.h"

/// Keeps the data files in memory by file id, and announces when a reload has changed any.
class StaticDataManager : public SingletonBehaviour<StaticDataManager> {
public:
    using Bytes = std::vector<std::uint8_t>;

    static void Describe(TypeBuilder<StaticDataManager>& type);

    Event<> DataLoaded;

    bool IsDataReady() const { return isDataReady; }
    /// Counts the loads that changed a file, so that what is read from the files need be read again only then.
    int Revision() const { return revision; }
    /// By the file's name without its extension; empty for a file that is not listed or could not be loaded.
    const std::string& GetData(std::string_view fileId) const;
    const Bytes& GetDataBytes(std::string_view fileId) const;

    /// Brings the files up to date and loads them again.
    Routine UpdateAndLoadAssets();
    void InitData();

private:
    template <class T>
    using Files = std::map<std::string, T, std::less<>>;

    void OnSingletonAwake() override;
    Routine LoadStringAssets();

    bool isDataReady = false;
    int revision = 0;
    std::vector<std::string> stringAssetsToPreload;
    std::vector<std::string> byteAssetsToPreload;
    Files<std::string> loadedItemsMap;
    Files<Bytes> loadedItemsMapBytes;
    /// Of each file as it was when last read, by asset id.
    std::map<std::string, Quarvel::ContentManager::Storage::AssetStamp, std::less<>> stampsOfStrings;
    std::map<std::string, Quarvel::ContentManager::Storage::AssetStamp, std::less<>> stampsOfBytes;
};
