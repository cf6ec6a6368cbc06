/*
 * Routes each request to the storage that its id names. Reads go through TryGetReadableStorage,
 * which knows three storages, and writes through TryGetWritableStorage, which knows only the
 * persistent one. When the lookup gives null, tasks end in a failure with an error code, while
 * plain queries fall back to false, 0, an empty string or no stamp. The storages are members of
 * the controller and the tasks work on them, so the controller must outlive every task it hands
 * out.
 */
#include "content/storage/StorageController.h"

#include "config/BuildInfoContent.h"

namespace Quarvel::ContentManager::Storage {

void StorageController::SetLogLevel(LogLevel level, bool setChildrenLogLevels) {
    // The loggers are static, so a level set here holds for all controllers and, with the flag,
    // for all storages of the three classes.
    logger.level = level;
    if (!setChildrenLogLevels) return;
    PersistentDataStorage::SetLogLevel(level);
    StreamingAssetsStorage::SetLogLevel(level);
    ResourcesStorage::SetLogLevel(level);
}

// This is a coroutine, so the id and the hash are taken by value and live in its frame. The type
// may stay a reference, because type_info objects last as long as the program.
TaskEnumerator StorageController::LoadAsset(const std::type_info& type, StorageId storageId, ConfiguredItem item,
                                            std::string assetId, AssetHash hash) {
    IReadableStorage* storage = TryGetReadableStorage(storageId);
    if (!storage) {
        const std::string message =
            fmt::format("Unable to load aAssetId=[{0}], aStorageId=[{1}] has no implementation or is not readable",
                        assetId, EnumName(storageId));
        // The lookup has already logged the storage id; this second entry adds which asset was
        // wanted.
        logger.Error("{}", message);
        co_return Failure(message, ErrorCode::StorageNotReadable);
    }
    logger.Debug("Checking for storageId=[{0}] configuredItem=[{1}] assetId=[{2}]", EnumName(storageId), EnumName(item),
                 assetId);
    // The compression types are looked up by item, so a caller has to supply nothing but the hash.
    const DataReadOptions options{hash, BuildInfo::ConfiguredItemBuildPackageCompressionType(item),
                                  BuildInfo::ConfiguredItemBuildAssetBundleCompressionType(item)};
    TaskEnumerator load = storage->LoadAsset(type, item, assetId, options);
    while (load.Advance()) co_yield Running(load.Progress());
    // The storage's own status goes out unchanged, so a missing reader or file reaches the caller
    // with the storage's error.
    co_return load.Status();
}

TaskEnumerator StorageController::SaveAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId,
                                            std::any data) {
    // Not a coroutine itself: the storage is looked up during the call, and the storage's method
    // takes its own copy of the id. The caller's string therefore need not outlive the call,
    // although it comes by reference. The other write methods work the same way.
    IWritableStorage* storage = TryGetWritableStorage(storageId);
    return storage ? Forward(storage->SaveAsset(item, assetId, std::move(data)))
                   : RefuseWrite("save", assetId, storageId);
}

TaskEnumerator StorageController::SaveTemporaryAsset(StorageId storageId, ConfiguredItem item,
                                                     const std::string& assetId, std::any data) {
    IWritableStorage* storage = TryGetWritableStorage(storageId);
    return storage ? Forward(storage->SaveTemporaryAsset(item, assetId, std::move(data)))
                   : RefuseWrite("save temporary", assetId, storageId);
}

TaskEnumerator StorageController::CommitAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId) {
    IWritableStorage* storage = TryGetWritableStorage(storageId);
    return storage ? Forward(storage->CommitAsset(item, assetId)) : RefuseWrite("commit", assetId, storageId);
}

TaskEnumerator StorageController::DeleteAsset(StorageId storageId, ConfiguredItem item, const std::string& assetId) {
    IWritableStorage* storage = TryGetWritableStorage(storageId);
    return storage ? Forward(storage->DeleteAsset(item, assetId)) : RefuseWrite("delete", assetId, storageId);
}

TaskOf<std::string> StorageController::DigestAsset(StorageId storageId, ConfiguredItem item,
                                                   const std::string& assetId) {
    IWritableStorage* storage = TryGetWritableStorage(storageId);
    // Digesting reads a file, but it belongs to the writable contract, so a streaming or resource
    // id is refused here like a write. Delivering gives the untyped task its result type again.
    return Delivering<std::string>(storage ? Forward(storage->DigestAsset(item, assetId))
                                           : RefuseWrite("digest", assetId, storageId));
}

bool StorageController::IsAssetValid(StorageId storageId, ConfiguredItem item, const std::string& assetId,
                                     const std::string& hash) {
    IWritableStorage* storage = TryGetWritableStorage(storageId);
    // False can mean that the asset is not valid or that the storage is not writable; the second
    // case also leaves an error in the log.
    return storage && storage->IsAssetValid(item, assetId, hash);
}

bool StorageController::DoesAssetExists(StorageId storageId, ConfiguredItem item, const std::string& assetId) {
    const IReadableStorage* storage = TryGetReadableStorage(storageId);
    // The resource storage throws std::logic_error from this query, and nothing here catches it.
    // FindAssetSize behaves alike for that storage.
    return storage && storage->DoesAssetExist(item, assetId);
}

bool StorageController::DoesTemporaryAssetExist(StorageId storageId, ConfiguredItem item, const std::string& assetId) {
    const IWritableStorage* storage = TryGetWritableStorage(storageId);
    return storage && storage->DoesTemporaryAssetExist(item, assetId);
}

std::int64_t StorageController::FindAssetSize(StorageId storageId, ConfiguredItem item, const std::string& assetId) {
    const IReadableStorage* storage = TryGetReadableStorage(storageId);
    // An unknown storage gives 0, the same answer as an empty or missing file, so the size alone
    // does not prove that an asset is there.
    return storage ? storage->FindAssetSize(item, assetId) : 0;
}

std::optional<AssetStamp> StorageController::FindAssetStamp(StorageId storageId, ConfiguredItem item,
                                                            const std::string& assetId) {
    const IReadableStorage* storage = TryGetReadableStorage(storageId);
    // No stamp means that the storage cannot tell, which is also what the resource storage answers
    // through the default in its interface. It differs from a stamp whose exists is false.
    return storage ? storage->FindAssetStamp(item, assetId) : std::nullopt;
}

std::int64_t StorageController::FindTemporaryAssetSize(StorageId storageId, ConfiguredItem item,
                                                       const std::string& assetId) {
    const IWritableStorage* storage = TryGetWritableStorage(storageId);
    return storage ? storage->FindTemporaryAssetSize(item, assetId) : 0;
}

std::string StorageController::DigestOfTemporaryAsset(StorageId storageId, ConfiguredItem item,
                                                      const std::string& assetId) {
    const IWritableStorage* storage = TryGetWritableStorage(storageId);
    // The same empty answer as for a temporary file that is not there.
    return storage ? storage->DigestOfTemporaryAsset(item, assetId) : "";
}

IReadableStorage* StorageController::TryGetReadableStorage(StorageId storageId) {
    switch (storageId) {
        case StorageId::persistent: return &persistent;
        case StorageId::streaming: return &streaming;
        case StorageId::resource: return &resources;
        // Only this branch leaves the switch without returning, so an id with no storage is logged
        // once and falls through to the null below.
        default: logger.Error("aStorageId=[{0}] has no implementation or is not readable", EnumName(storageId));
    }
    return nullptr;
}

IWritableStorage* StorageController::TryGetWritableStorage(StorageId storageId) {
    // The streaming and resource storages do not implement IWritableStorage, so their ids end in
    // the error below even though they can be read.
    if (storageId == StorageId::persistent) return &persistent;
    logger.Error("aStorageId=[{0}] has no implementation or is not writable", EnumName(storageId));
    return nullptr;
}

// A write shows its full progress for one step before it reports how it went.
TaskEnumerator StorageController::Forward(TaskEnumerator task) {
    while (task.Advance()) co_yield Running(task.Progress());
    // The loop has ended, so this is one step more than the storage's task made: a write that
    // yields twice shows three running steps and then its status. A failed write makes the extra
    // step too. Loads do not pass through here and end without it.
    co_yield Running(task.Progress());
    co_return task.Status();
}

TaskEnumerator StorageController::RefuseWrite(std::string verb, std::string assetId, StorageId storageId) {
    // The verb is the third argument but is printed first: "save temporary" and "a.bin" give
    // "Unable to save temporary aAssetId=[a.bin], ...".
    const std::string message =
        fmt::format("Unable to {2} aAssetId=[{0}], aStorageId=[{1}] has no implementation or is not writable", assetId,
                    EnumName(storageId), verb);
    logger.Error("{}", message);
    // The refusal is itself a task, so callers handle it like a write that failed, and can tell it
    // apart by the error code.
    co_return Failure(message, ErrorCode::StorageNotWritable);
}

}  // namespace Quarvel::ContentManager::Storage
