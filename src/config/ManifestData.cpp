/*
 * Converts manifest records from and to JSON, and supplies the MD5 digests and file sizes that
 * such records hold. Reading goes member by member and tolerates gaps; writing puts out the full
 * set of members, under the same names that reading looks for.
 */
#include "config/ManifestData.h"

#include <istream>
#include <iterator>

#include "engine/io/Digest.h"

namespace Quarvel::Configuration {
namespace {

/// A member that is null or missing leaves the field as it is.
template <class T>
void ReadMember(T& field, std::string_view member, const Json& json, Reader& reader) {
    // A record without "Size" keeps the `size` it had: 0 in a fresh AssetData, but the old number
    // when an already filled one is read into again.
    if (!json[member].IsNull()) reader.At(member, [&] { Codec<T>::Read(field, json[member], reader); });
}

}  // namespace

void AssetData::ReadJson(const Json& json, Reader& reader) {
    if (!json.IsObject()) reader.Fail("expected an asset's record");
    ReadMember(name, "Name", json, reader);
    ReadMember(size, "Size", json, reader);
    ReadMember(hash, "Hash", json, reader);
    ReadMember(required, "Required", json, reader);
    ReadMember(deviceRequirements, "DeviceRequirements", json, reader);
    ReadMember(versionId, "VersionId", json, reader);
    ReadMember(buildId, "BuildId", json, reader);
}

Json AssetData::ToJson() const {
    return Json::Object({
        {"Name", name},
        {"Size", size},
        {"Hash", hash},
        {"Required", required},
        {"DeviceRequirements", Codec<std::optional<std::string>>::Write(deviceRequirements)},
        {"VersionId", Codec<std::optional<std::string>>::Write(versionId)},
        {"BuildId", buildId},
    });
}

void ManifestData::Describe(TypeBuilder<ManifestData>& type) { type.Field("Content", &ManifestData::content); }

std::string SecurityUtility::Md5Digest(std::string_view bytes) { return Digest::Md5(bytes); }

std::string SecurityUtility::Md5Digest(std::istream& stream) {
    // Copies the rest of the stream into memory before digesting it, and leaves the stream at its
    // end.
    return Digest::Md5(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::int64_t ConfigurationUtils::DetermineFileSize(const std::filesystem::path& file) {
    return static_cast<std::int64_t>(std::filesystem::file_size(file));
}

}  // namespace Quarvel::Configuration
