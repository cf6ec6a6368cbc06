#include "engine/assets/Pack.h"

AssetId AssetId::FromFileName(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) {
        return {"", std::string(fileName)};
    }
    return {std::string(fileName.substr(dot + 1)), std::string(fileName.substr(0, dot))};
}

Pack::Pack(const std::filesystem::path& path) : archive(path) {
    for (const ZipReader::Entry& entry : archive.Entries()) {
        ids.push_back(AssetId::FromFileName(entry.name));
        indexById.emplace(ids.back(), entry.index);
    }
}

std::string Pack::Read(const AssetId& id) const { return archive.Read(archive.Entries()[indexById.at(id)]); }

std::string Pack::ReadPart(const AssetId& id, std::uint64_t offset, std::uint64_t length) const {
    return archive.ReadPart(archive.Entries()[indexById.at(id)], offset, length);
}
