#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "engine/types/TypeBuilder.h"

namespace Quarvel::Configuration {

/// One asset's entry in a manifest.
struct AssetData {
    void ReadJson(const Json& json, Reader& reader);
    Json ToJson() const;
    AssetData Clone() const { return *this; }

    std::string name;
    std::int64_t size = 0;
    /// The file's MD5 digest in lower-case hexadecimal.
    std::string hash;
    /// The game cannot start without it.
    bool required = false;
    /// The capabilities that a device needs for it, separated by ";". Unset, as empty, means none.
    /// Texts that were never set are written as null, not as empty texts.
    std::optional<std::string> deviceRequirements;
    std::optional<std::string> versionId;
    int buildId = 0;
};

/// The assets of one content item, by id. Read with `FromJson<ManifestData>`, written with `ToJson`.
struct ManifestData {
    static void Describe(TypeBuilder<ManifestData>& type);
    ManifestData Clone() const { return *this; }

    std::map<std::string, AssetData> content;
};

namespace SecurityUtility {

/// 32 lower-case hexadecimal digits.
std::string Md5Digest(std::string_view bytes);
/// Of what is left in the stream.
std::string Md5Digest(std::istream& stream);

}  // namespace SecurityUtility

namespace ConfigurationUtils {

/// Throws when there is no such file.
std::int64_t DetermineFileSize(const std::filesystem::path& file);

}  // namespace ConfigurationUtils
}  // namespace Quarvel::Configuration

using Quarvel::Configuration::AssetData;
using Quarvel::Configuration::ManifestData;
