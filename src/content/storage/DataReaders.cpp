/*
 * Reads files and built-in resources into typed values and writes such values back to files. The
 * three plain file readers share ReadUrl, which reads, decodes and turns exceptions into a failed
 * status; bundles are opened directly, and resource readers go through Resources. Readers report
 * errors in their status, whereas the writers let exceptions through to the caller, which
 * PersistentDataStorage catches.
 */
#include "content/storage/DataReaders.h"

#include "engine/Engine.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/io/File.h"
#include "engine/render/Sprite.h"

namespace Quarvel::ContentManager::Storage {
namespace {

constexpr char missingResource[] = "Failed to load from resources";

Bytes ToBytes(std::string data) { return {data.begin(), data.end()}; }

// Drops a leading UTF-8 byte order mark: the bytes EF BB BF 68 69 give "hi". Without one the text
// is unchanged.
std::string ToText(std::string data) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    return data.starts_with(byteOrderMark) ? data.substr(byteOrderMark.size()) : data;
}

// Throws for data that Bitmap can't decode; ReadUrl turns that into a failure.
TextureRef ToTexture(std::string data) {
    std::optional<Bitmap> pixels = Bitmap::FromImageFile(data);
    if (!pixels) throw std::runtime_error("the file is not a picture");
    return Texture::Create(std::move(*pixels));
}

template <class T>
TaskEnumeratorStatus ReadUrl(const std::string& url, T (*decode)(std::string)) {
    try {
        return TaskEnumeratorStatus::CreateSuccess(decode(File::Read(LocalPathOf(url))));
    } catch (const std::exception& failure) {
        return Failure(failure.what(), ErrorCode::WWW);
    }
}

}  // namespace

// A plain path comes back unchanged, so callers may pass either form. Nothing is unescaped: a %20
// stays as it is.
std::string LocalPathOf(const std::string& url) {
    return url.starts_with(kFileProtocol) ? url.substr(kFileProtocol.size()) : url;
}

TaskEnumerator FileSystemBinaryDataReader::Read(std::string filePath, DataReadOptions) const {
    co_return ReadUrl(filePath, ToBytes);
}

TaskEnumerator FileSystemTextDataReader::Read(std::string filePath, DataReadOptions) const {
    co_return ReadUrl(filePath, ToText);
}

TaskEnumerator FileSystemTextureReader::Read(std::string filePath, DataReadOptions) const {
    co_return ReadUrl(filePath, ToTexture);
}

TaskEnumerator FileSystemAssetBundleReader::Read(std::string filePath, DataReadOptions readOptions) const {
    const AssetBundleCompressionType compression = readOptions.assetBundleCompressionType;
    // The flag is tested first and wins over the compression type, so with it set even an unknown
    // type is loaded.
    if (forceUseLoadFromCacheOrDownload || compression == AssetBundleCompressionType::lzma) {
        co_return LoadFromCacheOrDownload(filePath, readOptions.assetHash);
    }
    if (compression == AssetBundleCompressionType::uncompressed || compression == AssetBundleCompressionType::lz4) {
        co_return LoadFromFile(filePath, readOptions.assetHash);
    }
    co_return Failure(fmt::format("Unknown AssetBundleCompressionType=[{0}]", EnumName(compression)));
}

TaskEnumeratorStatus FileSystemAssetBundleReader::LoadFromFile(const std::string& filePath,
                                                               const AssetHash& assetHash) {
    const BundleRef bundle = AssetBundle::Open(LocalPathOf(filePath), assetHash.crc);
    if (!bundle) return Failure("Could not load asset bundle from " + LocalPathOf(filePath));
    return TaskEnumeratorStatus::CreateSuccess(bundle);
}

TaskEnumeratorStatus FileSystemAssetBundleReader::LoadFromCacheOrDownload(const std::string& filePath,
                                                                          const AssetHash& assetHash) {
    const TaskEnumeratorStatus status = LoadFromFile(filePath, assetHash);
    return status.IsError() ? Failure(Error::Cast(status.Error()).message, ErrorCode::WWW) : status;
}

TaskEnumerator ResourceBinaryDataReader::Read(std::string path, DataReadOptions) const {
    const std::optional<std::string> data = Resources::LoadText(path);
    if (!data) co_return Failure(missingResource, ErrorCode::Other);
    co_return TaskEnumeratorStatus::CreateSuccess(ToBytes(*data));
}

TaskEnumerator ResourceTextDataReader::Read(std::string path, DataReadOptions) const {
    const std::optional<std::string> data = Resources::LoadText(path);
    if (!data) co_return Failure(missingResource, ErrorCode::WWW);
    co_return TaskEnumeratorStatus::CreateSuccess(ToText(*data));
}

TaskEnumerator ResourceVantleObjectReader::Read(std::string path, DataReadOptions) const {
    const AssetRef<Sprite> picture = Resources::Load<Sprite>(path);
    if (!picture) co_return Failure(missingResource, ErrorCode::WWW);
    co_return TaskEnumeratorStatus::CreateSuccess(picture->GetTexture());
}

void FileSystemBinaryDataWriter::Write(const std::string& filePath, const std::any& data) const {
    // Throws std::bad_any_cast if `data` holds another type. PersistentDataStorage looks the
    // writer up by the type held, so there the two agree.
    const auto& bytes = std::any_cast<const Bytes&>(data);
    File::Replace(filePath, std::string(bytes.begin(), bytes.end()));
}

void FileSystemTextDataWriter::Write(const std::string& filePath, const std::any& data) const {
    File::Replace(filePath, std::any_cast<const std::string&>(data));
}

}  // namespace Quarvel::ContentManager::Storage
