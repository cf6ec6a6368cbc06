#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Zip.h"

/// What an asset is known by.
struct AssetId {
    static AssetId FromFileName(std::string_view fileName);
    /// "name.kind", as a pack lists it.
    std::string FileName() const { return name + "." + kind; }

    /// Whether the game fetches assets of this kind by their bare name. All such kinds share one namespace.
    bool IsListed() const { return IsListedKind(kind); }
    static bool IsListedKind(std::string_view kind) {
        return kind == "template" || kind == "sprite" || kind == "material";
    }

    auto operator<=>(const AssetId&) const = default;

    std::string kind;
    std::string name;
};

/// An asset's kind and name, seen without being copied, to look it up by.
struct AssetKey {
    /// Seen in "name.kind", as `AssetId::FromFileName` splits it.
    static AssetKey FromFileName(std::string_view fileName);

    AssetKey(std::string_view kind, std::string_view name) : kind(kind), name(name) {}
    AssetKey(const AssetId& id) : kind(id.kind), name(id.name) {}  // NOLINT: every id is a key

    bool IsListed() const { return AssetId::IsListedKind(kind); }
    std::string FileName() const { return std::string(name).append(".").append(kind); }

    auto operator<=>(const AssetKey&) const = default;

    std::string_view kind;
    std::string_view name;
};

/// Orders ids as `AssetId` does, and finds them by a key.
struct AssetOrder {
    using is_transparent = void;
    bool operator()(AssetKey left, AssetKey right) const { return left < right; }
};

/// Hashes ids and keys alike, for a set that is only asked whether it holds one.
struct AssetHash {
    using is_transparent = void;
    std::size_t operator()(AssetKey key) const {
        const std::size_t kind = std::hash<std::string_view>()(key.kind);
        return kind ^ (std::hash<std::string_view>()(key.name) + 0x9e3779b97f4a7c15 + (kind << 6) + (kind >> 2));
    }
};

/// Compares ids and keys alike.
struct AssetEqual {
    using is_transparent = void;
    bool operator()(AssetKey left, AssetKey right) const { return left == right; }
};

/// An open archive of baked assets. Opening or reading a damaged one throws `std::runtime_error`.
class Pack {
public:
    explicit Pack(const std::filesystem::path& path);

    /// In the archive's order; each lasts as long as the pack.
    const std::vector<AssetKey>& Ids() const { return ids; }
    bool Contains(AssetKey id) const { return Find(id) != nullptr; }
    std::string Read(AssetKey id) const;
    /// Some of an asset's bytes, which a damaged pack may give wrongly rather than throw.
    std::string ReadPart(AssetKey id, std::uint64_t offset, std::uint64_t length) const;

private:
    /// The first entry of the archive that holds it, or null.
    const ZipReader::Entry* Find(AssetKey id) const;
    const ZipReader::Entry& Require(AssetKey id) const;

    ZipReader archive;
    /// Seen in the names of the archive's entries.
    std::vector<AssetKey> ids;
    /// Positions in `ids`, ordered by the id and then by the position, so the ids are held once.
    std::vector<std::uint32_t> byId;
};
