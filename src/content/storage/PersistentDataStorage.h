/*
 * Declares the storage that downloads are written to. Its reading side comes from the folder base
 * class, which builds the paths it reads from Folder(), and the writable contract is added on top.
 * A download goes in through SaveTemporaryAsset and is then made final by CommitAsset.
 * DoesAssetExist is inherited unchanged and looks at the final path, so a download in progress has
 * its own existence, size and digest queries.
 */
#pragma once

#include "content/storage/ReadableFileSystemStorageBase.h"

namespace Quarvel::ContentManager::Storage {

/// The one writable storage. Beside an asset lie its download in progress and a digest that saves hashing it again.
class PersistentDataStorage : public ReadableFileSystemStorageBase, public IWritableStorage {
public:
    static void SetLogLevel(LogLevel level) { logger.level = level; }

    PersistentDataStorage();

    bool IsAssetValid(ConfiguredItem item, const std::string& assetId, const std::string& hash) override;
    TaskOf<std::string> DigestAsset(ConfiguredItem item, std::string assetId) override;
    bool DoesTemporaryAssetExist(ConfiguredItem item, const std::string& assetId) const override;
    std::int64_t FindTemporaryAssetSize(ConfiguredItem item, const std::string& assetId) const override;
    std::string DigestOfTemporaryAsset(ConfiguredItem item, const std::string& assetId) const override;
    // The id and the data come by value, so the task has its own copies and does not lean on the
    // caller's variables while it runs.
    TaskEnumerator SaveAsset(ConfiguredItem item, std::string assetId, std::any data) override;
    TaskEnumerator SaveTemporaryAsset(ConfiguredItem item, std::string assetId, std::any data) override;
    TaskEnumerator CommitAsset(ConfiguredItem item, std::string assetId) override;
    TaskEnumerator DeleteAsset(ConfiguredItem item, std::string assetId) override;

    std::string GetTemporaryPath(ConfiguredItem item, const std::string& assetId) const;
    std::string GetDigestPath(ConfiguredItem item, const std::string& assetId) const;

private:
    static inline Logger logger{"ContentManager.PersistentDataStorage"};

    std::filesystem::path Folder() const override;
    bool MatchesHash(ConfiguredItem item, const std::string& assetId, const std::string& hash) const;
    /// The failure for an id that is empty or unsafe.
    static std::optional<TaskEnumeratorStatus> CheckId(const std::string& assetId);
    TaskEnumerator Save(std::string assetId, std::string filePath, std::any data);
    TaskEnumeratorStatus SaveAssetToFile(const std::string& filePath, const std::any& data) const;

    // Keyed by the type of the data, as ReaderSet keys its readers. The unique_ptr values mean
    // that this storage, and a controller that holds it, cannot be copied.
    std::map<std::type_index, std::unique_ptr<IDataWriter>> writers;
};

}  // namespace Quarvel::ContentManager::Storage
