/*
 * Loads the listed data files into memory and raises `DataLoaded` when a load brought something
 * new. Loading starts once the content controller is initialized; `LoadStringAssets` then runs
 * `LoadInto` over the text files and after them the byte files, with one shared change flag, so a
 * load raises at most one event. `UpdateAndLoadAssets` updates both asset lists first and then
 * takes the same path. Contents are kept by file id, but the stamps that let unchanged files be
 * skipped are kept by asset id.
 */
#include "data/StaticDataManager.h"

#include <chrono>

#include "content/ContentManager.h"
#include "content/ContentManagerController.h"

namespace {

using Stamps = std::map<std::string, Quarvel::ContentManager::Storage::AssetStamp, std::less<>>;

/// A file changed this recently may change again within the clock's grain and keep its stamp, so it is read anew.
constexpr std::chrono::seconds settledAge{2};

/// Loads the files one after another into `files`, and sets `hasChanged` if any is new or different. A file whose
/// stamp is the one it had when it was last read, long after its last change, is the same file and is not read.
template <class T>
Routine LoadInto(std::map<std::string, T, std::less<>>& files, Stamps& stamps, std::vector<std::string> assetIds,
                 bool& hasChanged) {
    // `assetIds` is the routine's own copy, so the loop does not depend on the caller's list while
    // it is suspended. The maps and the flag are references and must outlive the routine.
    for (const std::string& assetId : assetIds) {
        // "tables/levels.json" becomes "levels", so two assets that differ only in folder or
        // extension would share one entry.
        const std::string fileId = std::filesystem::path(assetId).stem().string();
        const auto stamp = ContentManager::Instance()->FindAssetStamp(ConfiguredItem::data, assetId);
        const auto known = stamps.find(assetId);
        if (stamp && known != stamps.end() && known->second == *stamp && files.contains(fileId)) continue;

        TaskOf<T> load = ContentManager::Instance()->LoadAsset<T>(ConfiguredItem::data, assetId);
        co_await RunTask(load);
        T content = load.Data();
        const auto [file, isNew] = files.try_emplace(fileId);
        // A new file counts as a change even when it is empty. The comparison must come before the
        // move below, which empties `content`.
        hasChanged = hasChanged || isNew || file->second != content;
        file->second = std::move(content);

        // A file changed 1 second before this check is not settled, so its stamp is dropped and
        // the next load reads it again; one changed 5 seconds before keeps its stamp.
        const bool isSettled = stamp && load.HasSucceeded() &&
                               std::filesystem::file_time_type::clock::now() - stamp->changedAt >= settledAge;
        if (isSettled) {
            stamps.insert_or_assign(assetId, *stamp);
        } else {
            stamps.erase(assetId);
        }
    }
}

template <class T>
const T& FindOrEmpty(const std::map<std::string, T, std::less<>>& files, std::string_view fileId) {
    // One lasting empty value per type, so that a miss can return a reference too.
    static const T empty;
    const auto file = files.find(fileId);
    return file == files.end() ? empty : file->second;
}

}  // namespace

REGISTER_TYPE(StaticDataManager, Component);

void StaticDataManager::Describe(TypeBuilder<StaticDataManager>& type) {
    type.Field("stringAssetsToPreload", &StaticDataManager::stringAssetsToPreload)
        .Field("byteAssetsToPreload", &StaticDataManager::byteAssetsToPreload);
}

const std::string& StaticDataManager::GetData(std::string_view fileId) const {
    return FindOrEmpty(loadedItemsMap, fileId);
}

const StaticDataManager::Bytes& StaticDataManager::GetDataBytes(std::string_view fileId) const {
    return FindOrEmpty(loadedItemsMapBytes, fileId);
}

Routine StaticDataManager::UpdateAndLoadAssets() {
    TaskEnumerator textUpdate =
        ContentManager::Instance()->UpdateAssetList(ConfiguredItem::data, stringAssetsToPreload);
    co_await RunTask(textUpdate);
    TaskEnumerator byteUpdate = ContentManager::Instance()->UpdateAssetList(ConfiguredItem::data, byteAssetsToPreload);
    co_await RunTask(byteUpdate);
    co_await LoadStringAssets();
}

void StaticDataManager::InitData() { StartRoutine(LoadStringAssets()); }

void StaticDataManager::OnSingletonAwake() {
    const Ref<ContentManagerController> controller = ContentManagerController::Instance();
    // If initialization is already over, its event cannot be waited for, so loading starts
    // directly.
    if (controller->IsInitialized()) {
        InitData();
    } else {
        controller->InitializationComplete.Subscribe(this, &StaticDataManager::InitData);
    }
}

Routine StaticDataManager::LoadStringAssets() {
    bool hasChanged = false;
    co_await LoadInto(loadedItemsMap, stampsOfStrings, stringAssetsToPreload, hasChanged);
    co_await LoadInto(loadedItemsMapBytes, stampsOfBytes, byteAssetsToPreload, hasChanged);
    // Set before the event, so that its handlers find the data ready, and also when nothing
    // changed.
    isDataReady = true;
    if (!hasChanged) co_return;
    // Raised before the event, so that handlers already see the new number.
    ++revision;
    DataLoaded.Raise();
}
