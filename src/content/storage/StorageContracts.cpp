/*
 * Keeps one reader for each exact type and looks it up again for the storages' LoadAsset, with a
 * ready-made failure for types that have none.
 */
#include "content/storage/StorageContracts.h"

#include <fmt/core.h>

#include "engine/base/Ref.h"

namespace Quarvel::ContentManager::Storage {

void ReaderSet::AddReader(const std::type_info& type, std::unique_ptr<IDataReader> reader) {
    // emplace does not replace an entry, so the first reader is still in place when this throws.
    if (!readers.emplace(type, std::move(reader)).second)
        throw std::logic_error("a second reader for " + NameOfType(type));
}

const IDataReader* ReaderSet::Find(const std::type_info& type) const {
    const auto reader = readers.find(type);
    return reader == readers.end() ? nullptr : reader->second.get();
}

TaskEnumeratorStatus ReaderSet::NoReaderFor(const std::type_info& type) {
    return Failure(fmt::format("No reader specified for the given type [{0}]", NameOfType(type)),
                   ErrorCode::DataReaderImplementationNotFound);
}

}  // namespace Quarvel::ContentManager::Storage
