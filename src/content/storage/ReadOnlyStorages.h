#pragma once

#include "content/storage/ReadableFileSystemStorageBase.h"

namespace Quarvel::ContentManager::Storage {

/// The files that ship with the game.
class StreamingAssetsStorage : public ReadableFileSystemStorageBase {
public:
    static void SetLogLevel(LogLevel level) { logger.level = level; }

    StreamingAssetsStorage() : ReadableFileSystemStorageBase(true, logger) {}

    /// Always false: on a phone these files lie inside the application's archive, where nobody can look.
    bool DoesAssetExist(ConfiguredItem item, const std::string& assetId) const override;

private:
    static inline Logger logger{"ContentManager.StreamingAssetsStorage"};

    std::filesystem::path Folder() const override;
};

/// The engine's resource store, in which all items share one namespace. It can only load.
class ResourcesStorage : public IReadableStorage {
public:
    static void SetLogLevel(LogLevel level) { logger.level = level; }
    /// The asset id without its folders and extension.
    static std::string GetPath(const std::string& assetId);

    ResourcesStorage();

    TaskEnumerator LoadAsset(const std::type_info& type, ConfiguredItem item, std::string assetId,
                             DataReadOptions options) override;
    bool DoesAssetExist(ConfiguredItem item, const std::string& assetId) const override;
    std::int64_t FindAssetSize(ConfiguredItem item, const std::string& assetId) const override;

private:
    static inline Logger logger{"ContentManager.ResourcesStorage"};

    ReaderSet readers;
};

}  // namespace Quarvel::ContentManager::Storage
