/*
 * Implements the two storages that can be read but not written. The streaming one takes its
 * loading from the folder base class and supplies the folder, while the resource one picks a
 * reader by type and hands it a bare name instead of a path. An existence check logs an error and
 * gives false in the first, but throws in the second.
 */
#include "content/storage/ReadOnlyStorages.h"

#include "content/storage/DataReaders.h"
#include "engine/assets/Paths.h"
#include "engine/render/Texture.h"

namespace Quarvel::ContentManager::Storage {

bool StreamingAssetsStorage::DoesAssetExist(ConfiguredItem, const std::string&) const {
    logger.Error("No implementation of DoesAssetExists for StreamingAssetsStorage on this platform.");
    return false;
}

std::filesystem::path StreamingAssetsStorage::Folder() const { return Paths::Streaming(); }

std::string ResourcesStorage::GetPath(const std::string& assetId) {
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole id is kept.
    // "ui/icons/star.big.png" becomes "star.big.png" here and "star.big" below. Ids that differ
    // only in folder or extension end up with the same name.
    const std::string fileName = assetId.substr(assetId.rfind('/') + 1);
    return fileName.substr(0, fileName.rfind('.'));
}

ResourcesStorage::ResourcesStorage() {
    readers.AddReader(typeid(Bytes), std::make_unique<ResourceBinaryDataReader>());
    readers.AddReader(typeid(std::string), std::make_unique<ResourceTextDataReader>());
    readers.AddReader(typeid(TextureRef), std::make_unique<ResourceVantleObjectReader>());
}

TaskEnumerator ResourcesStorage::LoadAsset(const std::type_info& type, ConfiguredItem, std::string assetId,
                                           DataReadOptions options) {
    const IDataReader* reader = readers.Find(type);
    if (!reader) co_return ReaderSet::NoReaderFor(type);
    TaskEnumerator read = reader->Read(GetPath(assetId), options);
    while (read.Advance()) co_yield Running(read.Progress());
    co_return read.Status();
}

bool ResourcesStorage::DoesAssetExist(ConfiguredItem, const std::string&) const {
    throw std::logic_error("the resource store cannot tell whether an asset exists");
}

std::int64_t ResourcesStorage::FindAssetSize(ConfiguredItem, const std::string&) const {
    throw std::logic_error("the resource store cannot tell an asset's size");
}

}  // namespace Quarvel::ContentManager::Storage
