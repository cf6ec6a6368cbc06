#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "config/BuildEnums.h"
#include "content/Error.h"

class AssetBundle;

namespace Quarvel::ContentManager {

using Bytes = std::vector<std::uint8_t>;
using BundleRef = std::shared_ptr<AssetBundle>;

/// The version of a bundle, and its checksum; a checksum of 0 is not tested.
struct AssetHash {
    static const AssetHash Default;
    static AssetHash FromVersion(std::uint32_t version, std::uint32_t crc) { return {{0, 0, 0, version}, crc}; }

    std::array<std::uint32_t, 4> hash{};
    std::uint32_t crc = 0;
};
inline const AssetHash AssetHash::Default;

namespace Storage {

constexpr std::string_view kFileProtocol = "file://";

struct DataReadOptions {
    AssetHash assetHash;
    ConfiguredItemPackageCompressionType packageCompressionType{};
    AssetBundleCompressionType assetBundleCompressionType{};
};

/// What tells one version of a stored file from another without reading it: its place, size and last change.
struct AssetStamp {
    bool operator==(const AssetStamp&) const = default;

    bool exists = false;
    std::string path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changedAt;
};

/// Turns a path into an object of one type, which its task delivers.
class IDataReader {
public:
    virtual ~IDataReader() = default;
    virtual TaskEnumerator Read(std::string path, DataReadOptions options) const = 0;
};

/// Puts data of one type into a file, or throws.
class IDataWriter {
public:
    virtual ~IDataWriter() = default;
    virtual void Write(const std::string& path, const std::any& data) const = 0;
};

/// A storage's readers, by the type that they deliver.
class ReaderSet {
public:
    /// Throws if that type has a reader already.
    void AddReader(const std::type_info& type, std::unique_ptr<IDataReader> reader);
    const IDataReader* Find(const std::type_info& type) const;
    static TaskEnumeratorStatus NoReaderFor(const std::type_info& type);

private:
    std::map<std::type_index, std::unique_ptr<IDataReader>> readers;
};

/// A place on the device that content can be read from.
class IReadableStorage {
public:
    virtual ~IReadableStorage() = default;
    virtual TaskEnumerator LoadAsset(const std::type_info& type, ConfiguredItem item, std::string assetId,
                                     DataReadOptions options) = 0;
    virtual bool DoesAssetExist(ConfiguredItem item, const std::string& assetId) const = 0;
    virtual std::int64_t FindAssetSize(ConfiguredItem item, const std::string& assetId) const = 0;
    /// Empty when the storage cannot tell, so that the caller reads the file to be sure.
    virtual std::optional<AssetStamp> FindAssetStamp(ConfiguredItem, const std::string&) const { return std::nullopt; }
};

/// A place that content can be downloaded to. A download is saved as a temporary asset and then committed.
class IWritableStorage {
public:
    virtual ~IWritableStorage() = default;
    virtual bool IsAssetValid(ConfiguredItem item, const std::string& assetId, const std::string& hash) = 0;
    virtual TaskOf<std::string> DigestAsset(ConfiguredItem item, std::string assetId) = 0;
    virtual bool DoesTemporaryAssetExist(ConfiguredItem item, const std::string& assetId) const = 0;
    virtual std::int64_t FindTemporaryAssetSize(ConfiguredItem item, const std::string& assetId) const = 0;
    /// Empty if there is no such file.
    virtual std::string DigestOfTemporaryAsset(ConfiguredItem item, const std::string& assetId) const = 0;
    virtual TaskEnumerator SaveAsset(ConfiguredItem item, std::string assetId, std::any data) = 0;
    virtual TaskEnumerator SaveTemporaryAsset(ConfiguredItem item, std::string assetId, std::any data) = 0;
    virtual TaskEnumerator CommitAsset(ConfiguredItem item, std::string assetId) = 0;
    virtual TaskEnumerator DeleteAsset(ConfiguredItem item, std::string assetId) = 0;
};

}  // namespace Storage
}  // namespace Quarvel::ContentManager
