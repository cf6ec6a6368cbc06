/*
 * Declares the front door to the three storages and the typed layer over it. The templates turn a
 * C++ type into a type_info, run the untyped LoadAsset and give the task its result type back;
 * LoadJson loads text this way and feeds it to ParseLoadedJson. Writes and queries have no
 * templates, as their data travels in a std::any or is a plain value. The storages are held by
 * value, so they live and die with the controller.
 */
#pragma once

#include "content/storage/PersistentDataStorage.h"
#include "content/storage/ReadOnlyStorages.h"
#include "engine/types/TypeBuilder.h"

namespace Quarvel::ContentManager::Storage {

/// Runs a load of text and reads the text as a record; `describe` makes the error for one that does not parse.
template <class T>
TaskOf<T> ParseLoadedJson(TaskOf<std::string> load, TaskError (*describe)(const std::exception&)) {
    while (load.Advance()) co_yield Running(load.Progress());
    // The text may be read only after success. A failed load keeps its own error and never reaches
    // `describe`.
    if (!load.HasSucceeded()) co_return Failure(load.Error());
    // Only parsing and conversion lie inside the try, so an exception thrown while the load
    // advances is not reported as bad JSON.
    try {
        co_return TaskEnumeratorStatus::CreateSuccess(FromJson<T>(Json::Parse(load.Data())));
    } catch (const std::exception& failure) {
        co_return Failure(describe(failure));
    }
}

/// The one way to the storages: callers name a storage, an item and an asset, and never a path.
class StorageController {
public:
    using StorageId = ConfiguredItemStorageId;

    static void SetLogLevel(LogLevel level, bool setChildrenLogLevels);

    /// `T` is `Bytes`, `std::string`, `TextureRef` or `BundleRef`.
    template <class T>
    TaskOf<T> LoadAsset(StorageId storageId, ConfiguredItem item, std::string assetId,
                        AssetHash hash = AssetHash::Default) {
        // The type_info argument selects the overload below. The reader is found by exact type, so
        // another `T` compiles but ends in the failure for a missing reader.
        return Delivering<T>(LoadAsset(typeid(T), storageId, item, std::move(assetId), hash));
    }
    TaskEnumerator LoadAsset(const std::type_info& type, StorageId storageId, ConfiguredItem item, std::string assetId,
                             AssetHash hash);
    template <class T>
    TaskOf<T> LoadJson(StorageId storageId, ConfiguredItem item, std::string assetId) {
        // No hash is passed on, so the default applies, whose checksum of 0 is not tested.
        return ParseLoadedJson<T>(LoadAsset<std::string>(storageId, item, std::move(assetId)),
                                  [](const std::exception& failure) {
                                      // The lambda captures nothing, which lets it convert to the
                                      // plain function pointer that ParseLoadedJson takes.
                                      return TaskError(Error{failure.what(), ErrorCode::UnhandledException});
                                  });
    }

    /// The data is `Bytes` or a `std::string`.
    TaskEnumerator SaveAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId, std::any data);
    // Saving does not finish a download: CommitAsset has to follow with the same item and id.
    TaskEnumerator SaveTemporaryAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId,
                                      std::any data);
    TaskEnumerator CommitAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    TaskEnumerator DeleteAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    TaskOf<std::string> DigestAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId);

    bool IsAssetValid(StorageId storageId, ConfiguredItem item, const std::string& assetId, const std::string& hash);
    bool DoesAssetExists(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    bool DoesTemporaryAssetExist(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    std::int64_t FindAssetSize(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    // Compare two stamps to see whether a file has changed; an empty result settles nothing, and
    // the file has to be read.
    std::optional<AssetStamp> FindAssetStamp(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    std::int64_t FindTemporaryAssetSize(StorageId storageId, ConfiguredItem item, const std::string& assetId);
    std::string DigestOfTemporaryAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId);

private:
    static inline Logger logger{"ContentManager.StorageController"};

    // Both lookups return pointers to the members below, or null after logging an error. The
    // caller must test for null and must not delete them.
    IReadableStorage* TryGetReadableStorage(StorageId storageId);
    IWritableStorage* TryGetWritableStorage(StorageId storageId);
    static TaskEnumerator Forward(TaskEnumerator task);
    static TaskEnumerator RefuseWrite(std::string verb, std::string assetId, StorageId storageId);

    PersistentDataStorage persistent;
    StreamingAssetsStorage streaming;
    ResourcesStorage resources;
};

}  // namespace Quarvel::ContentManager::Storage
