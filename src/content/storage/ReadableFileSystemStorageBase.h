#pragma once

#include <filesystem>

#include "content/Logger.h"
#include "content/storage/StorageContracts.h"

namespace Quarvel::ContentManager::Storage {

/// A storage that is a folder with a sub-folder for each configured item.
class ReadableFileSystemStorageBase : public IReadableStorage {
public:
    TaskEnumerator LoadAsset(const std::type_info& type, ConfiguredItem item, std::string assetId,
                             DataReadOptions options) override;
    bool DoesAssetExist(ConfiguredItem item, const std::string& assetId) const override;
    std::int64_t FindAssetSize(ConfiguredItem item, const std::string& assetId) const override;
    std::optional<AssetStamp> FindAssetStamp(ConfiguredItem item, const std::string& assetId) const override;

    /// Asset ids come from manifests: one that would lead out of the item's folder has no path, and gives "".
    std::string GetPath(ConfiguredItem item, const std::string& assetId, bool needsProtocol = false) const;

protected:
    ReadableFileSystemStorageBase(bool forceUseLoadFromCacheOrDownload, const Logger& logger);

    virtual std::filesystem::path Folder() const = 0;
    static bool IsFile(const std::string& path);
    static TaskEnumeratorStatus RefuseId(const std::string& assetId);
    std::int64_t SizeOf(const std::string& path, const std::string& assetId) const;

private:
    ReaderSet readers;
    const Logger& classLogger;
};

}  // namespace Quarvel::ContentManager::Storage
