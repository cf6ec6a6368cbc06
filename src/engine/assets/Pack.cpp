/*
 * Wraps an archive whose entries are named "name.kind" and finds them by binary search. The keys
 * are views into the archive's own entry names, so they stay valid only as long as it does.
 */
#include "engine/assets/Pack.h"

#include <algorithm>
#include <stdexcept>

AssetId AssetId::FromFileName(std::string_view fileName) {
    // The last dot splits, so "ui.hero.sprite" is "ui.hero" of kind "sprite"; without a dot the
    // kind is empty.
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) {
        return {"", std::string(fileName)};
    }
    return {std::string(fileName.substr(dot + 1)), std::string(fileName.substr(0, dot))};
}

AssetKey AssetKey::FromFileName(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return {"", fileName};
    return {fileName.substr(dot + 1), fileName.substr(0, dot)};
}

Pack::Pack(const std::filesystem::path& path) : archive(path) {
    const std::vector<ZipReader::Entry>& entries = archive.Entries();
    ids.reserve(entries.size());
    // Ids and entries share positions, which `Find` relies on to get from one to the other.
    for (const ZipReader::Entry& entry : entries) ids.push_back(AssetKey::FromFileName(entry.name));
    byId.resize(ids.size());
    for (std::uint32_t position = 0; position < byId.size(); ++position) byId[position] = position;
    std::ranges::stable_sort(byId, AssetOrder(), [&](std::uint32_t position) { return ids[position]; });
}

const ZipReader::Entry* Pack::Find(AssetKey id) const {
    const auto found =
        std::ranges::lower_bound(byId, id, AssetOrder(), [&](std::uint32_t position) { return ids[position]; });
    // The lower bound may be a neighbouring id, so equality is still checked.
    if (found == byId.end() || ids[*found] != id) return nullptr;
    return &archive.Entries()[*found];
}

const ZipReader::Entry& Pack::Require(AssetKey id) const {
    const ZipReader::Entry* entry = Find(id);
    // This is a logic error, so handlers for `std::runtime_error` do not catch it.
    if (!entry) throw std::out_of_range("the pack holds no " + id.FileName());
    return *entry;
}

std::string Pack::Read(AssetKey id) const { return archive.Read(Require(id)); }

std::string Pack::ReadPart(AssetKey id, std::uint64_t offset, std::uint64_t length) const {
    return archive.ReadPart(Require(id), offset, length);
}
