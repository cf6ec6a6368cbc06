/*
 * Reads assets from files laid out as folder, item name and asset id. GetPath is the gate: the
 * public queries and LoadAsset all build their path there, and an id that it rejects becomes an
 * empty path, which they turn into a failure, false, zero or no stamp. Loading is a task that
 * finds a reader by type, checks that the file is there, and passes on the reader's progress and
 * final status.
 */
#include "content/storage/ReadableFileSystemStorageBase.h"

#include <sys/stat.h>

#include <chrono>

#include "config/ManifestData.h"
#include "content/storage/DataReaders.h"
#include "engine/assets/AssetBundle.h"
#include "engine/io/File.h"
#include "engine/render/Texture.h"

namespace Quarvel::ContentManager::Storage {

// The logger is kept by reference, so a level that the derived class sets later holds here too. It
// must outlive the storage.
ReadableFileSystemStorageBase::ReadableFileSystemStorageBase(bool forceUseLoadFromCacheOrDownload, const Logger& logger)
    : classLogger(logger) {
    readers.AddReader(typeid(Bytes), std::make_unique<FileSystemBinaryDataReader>());
    readers.AddReader(typeid(std::string), std::make_unique<FileSystemTextDataReader>());
    readers.AddReader(typeid(TextureRef), std::make_unique<FileSystemTextureReader>());
    readers.AddReader(typeid(BundleRef),
                      std::make_unique<FileSystemAssetBundleReader>(forceUseLoadFromCacheOrDownload));
}

TaskEnumerator ReadableFileSystemStorageBase::LoadAsset(const std::type_info& type, ConfiguredItem item,
                                                        std::string assetId, DataReadOptions options) {
    const IDataReader* reader = readers.Find(type);
    if (!reader) co_return ReaderSet::NoReaderFor(type);
    const std::string url = GetPath(item, assetId, true);
    if (url.empty()) co_return RefuseId(assetId);
    // The reader gets the url, but the file check needs the path without its protocol prefix.
    if (!IsFile(LocalPathOf(url))) co_return Failure(fmt::format("File [{0}] does not exist", url));

    // The reader belongs to this storage, so the storage must live until the task has ended.
    TaskEnumerator read = reader->Read(url, options);
    while (read.Advance()) co_yield Running(read.Progress());
    co_return read.Status();
}

bool ReadableFileSystemStorageBase::DoesAssetExist(ConfiguredItem item, const std::string& assetId) const {
    return IsFile(GetPath(item, assetId));
}

std::int64_t ReadableFileSystemStorageBase::FindAssetSize(ConfiguredItem item, const std::string& assetId) const {
    return SizeOf(GetPath(item, assetId), assetId);
}

// Asked of every data file at every scene load: one look at the file gives its kind, size and time.
std::optional<AssetStamp> ReadableFileSystemStorageBase::FindAssetStamp(ConfiguredItem item,
                                                                        const std::string& assetId) const {
    AssetStamp stamp{.path = GetPath(item, assetId)};
    if (stamp.path.empty()) return std::nullopt;
    struct stat status {};
    // A missing file still gives a stamp, with its path and exists left false, so two looks at the
    // same missing file compare equal. Having no stamp is kept for a rejected id and for things
    // that are not regular files, such as a folder.
    if (stat(stamp.path.c_str(), &status) != 0) return stamp;  // not there, as far as anyone here can see
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    const auto changedAt = std::chrono::sys_seconds(std::chrono::seconds(status.st_mtim.tv_sec)) +
                           std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    stamp.size = static_cast<std::uintmax_t>(status.st_size);
    // The stamp holds file-clock time, so the system time from stat is converted first. The cast
    // drops whatever is finer than the unit of file_time_type.
    stamp.changedAt = std::chrono::time_point_cast<std::filesystem::file_time_type::duration>(
        std::chrono::file_clock::from_sys(changedAt));
    stamp.exists = true;
    return stamp;
}

std::string ReadableFileSystemStorageBase::GetPath(ConfiguredItem item, const std::string& assetId,
                                                   bool needsProtocol) const {
    if (!File::IsSafeRelativePath(assetId)) return {};
    std::string path(needsProtocol ? kFileProtocol : "");
    path += Folder().native();
    if (!path.empty() && path.back() != '/') path += '/';
    return path.append(EnumName(item)).append(1, '/').append(assetId);
}

bool ReadableFileSystemStorageBase::IsFile(const std::string& path) {
    // With an error code the call gives false instead of throwing, so an empty path, a missing
    // file and a folder all count as no file.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
}

TaskEnumeratorStatus ReadableFileSystemStorageBase::RefuseId(const std::string& assetId) {
    return Failure(fmt::format("aAssetId=[{0}] does not name a file inside the storage", assetId));
}

std::int64_t ReadableFileSystemStorageBase::SizeOf(const std::string& path, const std::string& assetId) const {
    // A result of 0 can also be the size of an empty file; only the missing one is logged.
    if (IsFile(path)) return Configuration::ConfigurationUtils::DetermineFileSize(path);
    classLogger.Error("Failed to determine asset size aAssetId=[{0}] does not exist", assetId);
    return 0;
}

}  // namespace Quarvel::ContentManager::Storage
