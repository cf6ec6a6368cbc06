#pragma once

#include "content/storage/StorageContracts.h"

// All of these read local data, so each finishes in its first step.
namespace Quarvel::ContentManager::Storage {

/// The path of a "file://" address.
std::string LocalPathOf(const std::string& url);

/// Delivers a file as `Bytes`.
class FileSystemBinaryDataReader : public IDataReader {
public:
    TaskEnumerator Read(std::string filePath, DataReadOptions options) const override;
};

/// Delivers a file as a string.
class FileSystemTextDataReader : public IDataReader {
public:
    TaskEnumerator Read(std::string filePath, DataReadOptions options) const override;
};

/// Delivers a picture file as a `TextureRef`.
class FileSystemTextureReader : public IDataReader {
public:
    TaskEnumerator Read(std::string filePath, DataReadOptions options) const override;
};

/// Delivers a `BundleRef`. Bundles are opened where they lie, so the two ways differ only in the errors they give.
class FileSystemAssetBundleReader : public IDataReader {
public:
    explicit FileSystemAssetBundleReader(bool forceUseLoadFromCacheOrDownload)
        : forceUseLoadFromCacheOrDownload(forceUseLoadFromCacheOrDownload) {}

    TaskEnumerator Read(std::string filePath, DataReadOptions readOptions) const override;
    static TaskEnumeratorStatus LoadFromFile(const std::string& filePath, const AssetHash& assetHash);
    static TaskEnumeratorStatus LoadFromCacheOrDownload(const std::string& filePath, const AssetHash& assetHash);

private:
    bool forceUseLoadFromCacheOrDownload;
};

/// Delivers a resource as `Bytes`.
class ResourceBinaryDataReader : public IDataReader {
public:
    TaskEnumerator Read(std::string path, DataReadOptions options) const override;
};

/// Delivers a resource as a string.
class ResourceTextDataReader : public IDataReader {
public:
    TaskEnumerator Read(std::string path, DataReadOptions options) const override;
};

/// Delivers a picture of the resource store as a `TextureRef`.
class ResourceVantleObjectReader : public IDataReader {
public:
    TaskEnumerator Read(std::string path, DataReadOptions options) const override;
};

/// Writes `Bytes`.
class FileSystemBinaryDataWriter : public IDataWriter {
public:
    void Write(const std::string& filePath, const std::any& data) const override;
};

/// Writes a string.
class FileSystemTextDataWriter : public IDataWriter {
public:
    void Write(const std::string& filePath, const std::any& data) const override;
};

}  // namespace Quarvel::ContentManager::Storage
