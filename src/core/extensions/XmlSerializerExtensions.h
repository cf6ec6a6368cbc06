#pragma once

#include <filesystem>

#include "engine/types/TypeBuilder.h"

/// Described records as XML files: a root named after the class, and an element for each field or list item.
namespace XmlSerializerExtensions {

void WriteDocument(const std::filesystem::path& filePath, const std::string& rootName, const Json& record);
/// Nothing when the root has another name.
std::optional<Json> ReadDocument(const std::filesystem::path& filePath, const std::string& rootName);

template <Described T>
void Serialize(const std::filesystem::path& filePath, const T& record) {
    WriteDocument(filePath, TypeOf<T>().Name(), ToJson(record));
}

/// Nothing when the file holds another class. Throws when it cannot be read.
template <Described T>
std::optional<T> Deserialize(const std::filesystem::path& filePath) {
    const std::optional<Json> record = ReadDocument(filePath, TypeOf<T>().Name());
    return record ? std::optional(FromJson<T>(*record, filePath.string())) : std::nullopt;
}

template <Described T>
bool TryDeserialize(const std::filesystem::path& filePath, std::optional<T>& record) {
    try {
        record = Deserialize<T>(filePath);
    } catch (const std::exception&) {
        record.reset();
    }
    return record.has_value();
}

}  // namespace XmlSerializerExtensions
