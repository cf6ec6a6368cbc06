/*
 * Stores assets as files in the persistent folder, with up to two companions beside each: a
 * ".download" file for data not yet committed and a ".digest" file with the MD5 hash. A download
 * is saved under the temporary name, CommitAsset renames it to the final one, and DigestAsset then
 * records its hash. IsAssetValid uses that record to avoid hashing the whole file at each check.
 * This rests on the file times: a digest counts as long as it isn't older than its asset.
 */
#include "content/storage/PersistentDataStorage.h"

#include <cerrno>

#include "config/ManifestData.h"
#include "content/storage/DataReaders.h"
#include "engine/assets/Paths.h"
#include "engine/base/Guarded.h"
#include "engine/io/File.h"

namespace fs = std::filesystem;

namespace Quarvel::ContentManager::Storage {
namespace {

// An empty path stays empty instead of turning into a bare file name such as ".download";
// SaveAssetToFile then refuses it.
std::string Beside(const std::string& assetPath, const char* extension) {
    return assetPath.empty() ? "" : assetPath + extension;
}

std::string DigestOfFile(const std::string& path) {
    return Configuration::SecurityUtility::Md5Digest(File::Read(path));
}

}  // namespace

PersistentDataStorage::PersistentDataStorage() : ReadableFileSystemStorageBase(false, logger) {
    // The key is the exact type held by the std::any, so a const char* would find no writer.
    writers[typeid(Bytes)] = std::make_unique<FileSystemBinaryDataWriter>();
    writers[typeid(std::string)] = std::make_unique<FileSystemTextDataWriter>();
}

bool PersistentDataStorage::IsAssetValid(ConfiguredItem item, const std::string& assetId, const std::string& hash) {
    if (!DoesAssetExist(item, assetId)) {
        logger.Debug("Asset is invalid aAssetId=[{0}]. (File Missing)", assetId);
        return false;
    }
    // An exception during the check counts as an invalid asset instead of reaching the caller.
    try {
        return MatchesHash(item, assetId, hash);
    } catch (const std::exception& failure) {
        logger.Error("Invalid aAssetId=[{0}] {1}", assetId, failure.what());
        return false;
    }
}

bool PersistentDataStorage::MatchesHash(ConfiguredItem item, const std::string& assetId,
                                        const std::string& hash) const {
    const std::string path = GetPath(item, assetId), digestPath = GetDigestPath(item, assetId);
    // With an asset from 10:00 and a digest from 10:05, or from 10:00 too, the digest alone
    // decides and the asset isn't read. If the asset changes at 10:06, the digest is stale and the
    // file is hashed again below.
    if (IsFile(digestPath) && fs::last_write_time(path) <= fs::last_write_time(digestPath)) {
        const std::string digest = File::Read(digestPath);
        // The first line is compared exactly: "abc\r\n" is cut at position 3 and gives "abc", and
        // without a line break the whole text counts. An empty digest file is a mismatch and
        // doesn't lead to a new hash.
        if (!digest.empty() && digest.substr(0, digest.find_first_of("\r\n")) == hash) return true;
        logger.Debug("Invalid aAssetId=[{0}]. (Incorrect hash)", assetId);
        return false;
    }
    logger.Debug(
        "aAssetId=[{0}] did not match any digested file or digested file is older. Creating and validating md5 hash "
        "file.",
        assetId);
    if (DigestOfFile(path) != hash) {
        logger.Debug("Asset is invalid aAssetId=[{0}]. (Incorrect hash)", assetId);
        return false;
    }
    // Written after the asset and thus newer, so the next check can use it. A mismatch leaves no
    // new digest behind.
    File::Write(digestPath, hash + '\n');
    logger.Debug("Asset is valid aAssetId=[{0}]. (Hash file created)", assetId);
    return true;
}

// Records the hash that the file has, without comparing it with an expected one. MatchesHash does
// that later, so a damaged file gets a digest too and is then found invalid.
TaskOf<std::string> PersistentDataStorage::DigestAsset(ConfiguredItem item, std::string assetId) {
    logger.Trace("DigestAsset - IN");
    const ScopeExit traceOut([] { logger.Trace("DigestAsset - OUT"); });
    const std::string path = GetPath(item, assetId);
    if (!IsFile(path)) {
        logger.Error("Failed to hash assetId=[{0}] filePath=[{1}] does not exist", assetId, path);
        co_return Failure(fmt::format("Failed to hash asset [{0}]; filePath=[{1}] does not exist", assetId, path));
    }
    const std::string digest = DigestOfFile(path);
    File::Write(GetDigestPath(item, assetId), digest + '\n');
    logger.Debug("Hash file created for assetId=[{0}]", assetId);
    co_return TaskEnumeratorStatus::CreateSuccess(digest);
}

bool PersistentDataStorage::DoesTemporaryAssetExist(ConfiguredItem item, const std::string& assetId) const {
    return IsFile(GetTemporaryPath(item, assetId));
}

std::int64_t PersistentDataStorage::FindTemporaryAssetSize(ConfiguredItem item, const std::string& assetId) const {
    return SizeOf(GetTemporaryPath(item, assetId), assetId);
}

// An empty result means that the temporary file couldn't be read.
std::string PersistentDataStorage::DigestOfTemporaryAsset(ConfiguredItem item, const std::string& assetId) const {
    const std::optional<std::string> bytes = File::TryRead(GetTemporaryPath(item, assetId));
    return bytes ? Configuration::SecurityUtility::Md5Digest(*bytes) : "";
}

TaskEnumerator PersistentDataStorage::SaveAsset(ConfiguredItem item, std::string assetId, std::any data) {
    return Save(assetId, GetPath(item, assetId), std::move(data));
}

TaskEnumerator PersistentDataStorage::SaveTemporaryAsset(ConfiguredItem item, std::string assetId, std::any data) {
    return Save(assetId, GetTemporaryPath(item, assetId), std::move(data));
}

TaskEnumerator PersistentDataStorage::CommitAsset(ConfiguredItem item, std::string assetId) {
    logger.Trace("CommitAsset - IN");
    const ScopeExit traceOut([] { logger.Trace("CommitAsset - OUT"); });
    if (const auto refusal = CheckId(assetId)) co_return *refusal;

    const std::string path = GetPath(item, assetId), temporary = GetTemporaryPath(item, assetId);
    // A missing temporary file is an error only if the final file is missing too. Otherwise an
    // earlier commit has moved it, and a second caller gets success.
    if (!IsFile(temporary)) {
        if (!IsFile(path))
            co_return Failure(fmt::format("Could not commit {0}, file {1} not found", assetId, temporary));
        logger.Warn("Asset {0} has already been comitted, probably by another running update call.", assetId);
        co_return TaskEnumeratorStatus::Success;
    }
    logger.Trace("Copying asset from [{0}] to [{1}]", temporary, path);
    try {
        // Both names lie in the same folder, so this moves the file without copying and replaces
        // an older asset. The file keeps its modification time: a download from 9:50 replacing an
        // asset digested at 10:00 would seem older than that digest, and MatchesHash would judge
        // it by the old hash.
        fs::rename(temporary, path);
        // Newer than any digest of the file that it replaces.
        fs::last_write_time(path, fs::file_time_type::clock::now());
    } catch (const std::exception& failure) {
        logger.Error("{}", failure.what());
        co_return Failure(failure.what(), ErrorCode::UnhandledException);
    }
    co_return TaskEnumeratorStatus::Success;
}

TaskEnumerator PersistentDataStorage::DeleteAsset(ConfiguredItem item, std::string assetId) {
    if (const auto refusal = CheckId(assetId)) co_return *refusal;
    try {
        // fs::remove doesn't throw for a file that isn't there, so deleting an absent asset
        // succeeds. If one removal throws, the files after it stay.
        fs::remove(GetPath(item, assetId));
        fs::remove(GetTemporaryPath(item, assetId));
        fs::remove(GetDigestPath(item, assetId));
    } catch (const std::exception& failure) {
        logger.Error("{}", failure.what());
        co_return Failure(failure.what(), ErrorCode::Other);
    }
    co_return TaskEnumeratorStatus::Success;
}

std::string PersistentDataStorage::GetTemporaryPath(ConfiguredItem item, const std::string& assetId) const {
    return Beside(GetPath(item, assetId), ".download");
}

std::string PersistentDataStorage::GetDigestPath(ConfiguredItem item, const std::string& assetId) const {
    return Beside(GetPath(item, assetId), ".digest");
}

fs::path PersistentDataStorage::Folder() const { return Paths::Persistent(); }

// Returns the failure to pass on, or nothing if the id can be used. An id becomes part of a file
// path, so one that isn't a plain relative path is refused before a file is written, moved or
// deleted.
std::optional<TaskEnumeratorStatus> PersistentDataStorage::CheckId(const std::string& assetId) {
    if (assetId.empty()) {
        logger.Error("aAssetId is null");
        return Failure("aAssetId is null or empty", ErrorCode::NullReferenceException);
    }
    if (!File::IsSafeRelativePath(assetId)) return RefuseId(assetId);
    return std::nullopt;
}

TaskEnumerator PersistentDataStorage::Save(std::string assetId, std::string filePath, std::any data) {
    if (const auto refusal = CheckId(assetId)) co_return *refusal;
    co_return SaveAssetToFile(filePath, data);
}

TaskEnumeratorStatus PersistentDataStorage::SaveAssetToFile(const std::string& filePath, const std::any& data) const {
    if (filePath.empty()) {
        logger.Error("aFilePath is null");
        return Failure("aFilePath is null or empty", ErrorCode::NullReferenceException);
    }
    try {
        // An id may contain folders, which have to exist before the writer opens the file.
        fs::create_directories(fs::path(filePath).parent_path());
        const auto writer = writers.find(data.type());
        if (writer == writers.end()) {
            // Thrown rather than returned, so that the catch below logs and reports it like a
            // failed write.
            throw std::runtime_error(
                fmt::format("No IDataWriter<> specified for the given type [{0}], implement IDataWriter<{0}>",
                            NameOfType(data.type())));
        }
        writer->second->Write(filePath, data);
        return TaskEnumeratorStatus::Success;
    } catch (const std::exception& failure) {
        logger.Error("{}", failure.what());
        // ENOSPC is a full device and EDQUOT a used-up quota. Both become StorageFull, which lets
        // a caller tell lack of space from other write errors.
        const int code = ExceptionUtils::GetErrorCode(failure);
        return Failure(failure.what(), code == ENOSPC || code == EDQUOT ? ErrorCode::StorageFull : ErrorCode::Other);
    }
}

}  // namespace Quarvel::ContentManager::Storage
