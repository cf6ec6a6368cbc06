#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Pack.h"

/// Finds any shipped asset, whichever pack holds it. An open bundle comes first, since it may be a downloaded update.
class Catalogue {
public:
    static Catalogue& Current();

    /// Indexes the packs of the data folder.
    Catalogue();

    /// Throws when the pack is damaged.
    std::optional<AssetSource> Read(const AssetId& id) const;
    /// `length` of its bytes from `offset` on, from the pack that `Read` would read.
    std::optional<std::string> ReadPart(const AssetId& id, std::uint64_t offset, std::uint64_t length) const;
    /// Without reading it.
    bool Contains(AssetKey id) const;
    /// Every shipped asset, by kind and then name.
    std::vector<AssetId> Ids() const;

    /// The shipped pack read from that file, if there is one, so that opening it again costs nothing.
    std::shared_ptr<const Pack> ShippedPack(const std::filesystem::path& file) const;

    /// The pack takes precedence for as long as something else holds it.
    void Prefer(const std::shared_ptr<const Pack>& pack);
    /// Changes whenever a preferred pack starts or stops answering for an asset otherwise than the shipped ones do.
    std::uint64_t OverridesStamp();

private:
    /// A shipped asset: each id is seen in the pack that it maps to, which lasts as long as the catalogue.
    struct Shipped {
        AssetKey id;
        std::uint32_t pack = 0;
    };

    void OpenFolder(const std::filesystem::path& folder);
    void Index();
    /// The pack that answers for the asset.
    std::shared_ptr<const Pack> Holding(const AssetId& id) const;
    const Shipped* FindShipped(AssetKey id) const;

    /// In the order they were opened, which is the order of precedence among them.
    std::vector<std::shared_ptr<const Pack>> shippedPacks;
    /// By id, each once, from the first pack that holds it.
    std::vector<Shipped> shipped;
    /// Positions in `shipped` plus one, by the id's hash, so that a lookup need not search; 0 is a free slot.
    std::vector<std::uint32_t> shippedSlots;
    std::map<std::filesystem::path, std::shared_ptr<const Pack>> shippedByFile;
    std::vector<std::weak_ptr<const Pack>> preferred;
    /// Those of `preferred` that were not shipped, and so may hold assets that `shipped` does not know.
    std::vector<std::weak_ptr<const Pack>> preferredUpdates;
    /// Shipped packs that hold an asset which `shipped` takes from another pack.
    std::set<const Pack*> shadowing;
    /// Those of `preferred` that answer otherwise than `shipped`, and how often that list has changed.
    std::vector<std::weak_ptr<const Pack>> overriding;
    std::uint64_t overrideChanges = 0;
};
