/*
 * Indexes every shipped pack once at construction, then answers which pack holds an asset. The
 * shipped ids end up in one sorted list without duplicates, with a hash table of positions over it
 * for lookups. Bundles opened later are kept as weak pointers beside that index and are asked
 * before it, but only while one of them could answer differently. Changes among those are counted,
 * so that callers can tell when earlier answers may be stale.
 */
#include "engine/assets/Catalogue.h"

#include <algorithm>

#include "engine/assets/Paths.h"
#include "engine/base/Log.h"
#include "engine/base/WorldState.h"

Catalogue& Catalogue::Current() { return WorldState<Catalogue>(); }

// Packs from "resources" are opened before those from "bundle", so they win where both hold the
// same id. Indexing comes last because it needs the complete list of packs.
Catalogue::Catalogue() {
    OpenFolder(Paths::Data() / "resources");
    OpenFolder(Paths::Streaming() / "bundle");
    Index();
}

void Catalogue::OpenFolder(const std::filesystem::path& folder) {
    // With the error code, a folder that is missing counts as empty instead of throwing.
    std::error_code missing;
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder, missing)) {
        if (file.path().has_extension()) continue;  // a manifest
        try {
            const auto pack = std::make_shared<const Pack>(file.path());
            shippedPacks.push_back(pack);
            shippedByFile.emplace(std::filesystem::absolute(file.path()).lexically_normal(), pack);
        } catch (const std::runtime_error& error) {
            // A damaged pack is logged and left out; the remaining ones are still opened.
            Log::Error("[Catalogue] {}", error.what());
        }
    }
}

// Flat lists rather than trees of nodes: the catalogue lasts the whole run, and every shipped asset is in it.
void Catalogue::Index() {
    size_t count = 0;
    for (const std::shared_ptr<const Pack>& pack : shippedPacks) count += pack->Ids().size();
    shipped.reserve(count);
    for (std::uint32_t position = 0; position < shippedPacks.size(); ++position) {
        for (const AssetKey& id : shippedPacks[position]->Ids()) shipped.push_back({id, position});
    }
    // Entries were added pack by pack, and a stable sort keeps that order among equal ids, so the
    // first of each run belongs to the earliest pack. If packs 0 and 2 share an id, pack 0's entry
    // stays and pack 2 is noted as shadowing, which must happen before the duplicates are erased.
    std::ranges::stable_sort(shipped, AssetOrder(), &Shipped::id);
    // Of the ids that several packs hold, the first pack's stays; the others shadow it.
    for (size_t position = 1; position < shipped.size(); ++position) {
        if (shipped[position].id == shipped[position - 1].id)
            shadowing.insert(shippedPacks[shipped[position].pack].get());
    }
    const auto sameId = [](const Shipped& one, const Shipped& other) { return one.id == other.id; };
    shipped.erase(std::unique(shipped.begin(), shipped.end(), sameId), shipped.end());

    // A power of two lets a mask replace the modulo, and a table at most half full always has a
    // free slot to end a probe. Nine assets need at least 18 slots, so they get 32.
    size_t slots = 16;
    while (slots < 2 * shipped.size()) slots *= 2;
    shippedSlots.assign(slots, 0);
    for (std::uint32_t position = 0; position < shipped.size(); ++position) {
        size_t slot = AssetHash()(shipped[position].id) & (slots - 1);
        while (shippedSlots[slot] != 0) slot = (slot + 1) & (slots - 1);
        shippedSlots[slot] = position + 1;
    }
}

const Catalogue::Shipped* Catalogue::FindShipped(AssetKey id) const {
    if (shippedSlots.empty()) return nullptr;
    const size_t mask = shippedSlots.size() - 1;
    // Probes in the same sequence as `Index` filled the table, so reaching a free slot proves that
    // the id is absent.
    for (size_t slot = AssetHash()(id) & mask; shippedSlots[slot] != 0; slot = (slot + 1) & mask) {
        const Shipped& candidate = shipped[shippedSlots[slot] - 1];
        if (candidate.id == id) return &candidate;
    }
    return nullptr;
}

std::shared_ptr<const Pack> Catalogue::Holding(const AssetId& id) const {
    // A preferred pack that overrides nothing holds each of its assets as `shipped` does, so while none that
    // overrides is held, the shipped lookup gives the same answer without asking every preferred pack.
    const auto isHeld = [](const std::weak_ptr<const Pack>& pack) { return !pack.expired(); };
    if (std::ranges::any_of(overriding, isHeld)) {
        // Once one overriding pack is held, all the preferred packs are asked, and the one
        // preferred earliest wins.
        for (const std::weak_ptr<const Pack>& candidate : preferred) {
            if (auto pack = candidate.lock(); pack && pack->Contains(id)) return pack;
        }
    }
    const Shipped* found = FindShipped(id);
    return found ? shippedPacks[found->pack] : nullptr;
}

std::optional<AssetSource> Catalogue::Read(const AssetId& id) const {
    const std::shared_ptr<const Pack> pack = Holding(id);
    if (!pack) return std::nullopt;
    return AssetSource{id.FileName(), pack->Read(id)};
}

std::optional<std::string> Catalogue::ReadPart(const AssetId& id, std::uint64_t offset, std::uint64_t length) const {
    const std::shared_ptr<const Pack> pack = Holding(id);
    if (!pack) return std::nullopt;
    return pack->ReadPart(id, offset, length);
}

std::shared_ptr<const Pack> Catalogue::ShippedPack(const std::filesystem::path& file) const {
    std::error_code error;
    // The path is normalised just as in `OpenFolder`, so "bundle/../bundle/x" finds the same pack
    // as "bundle/x". Symbolic links are not resolved.
    const auto found = shippedByFile.find(std::filesystem::absolute(file, error).lexically_normal());
    return found == shippedByFile.end() ? nullptr : found->second;
}

bool Catalogue::Contains(AssetKey id) const {
    const auto holds = [&](const std::weak_ptr<const Pack>& candidate) {
        const auto pack = candidate.lock();
        return pack && pack->Contains(id);
    };
    // Shipped packs need no asking here, since each of their ids is in the index.
    return FindShipped(id) != nullptr || std::ranges::any_of(preferredUpdates, holds);
}

std::vector<AssetId> Catalogue::Ids() const {
    std::vector<AssetId> ids;
    ids.reserve(shipped.size());
    for (const Shipped& asset : shipped) ids.push_back({std::string(asset.id.kind), std::string(asset.id.name)});
    return ids;
}

void Catalogue::Prefer(const std::shared_ptr<const Pack>& pack) {
    const auto isExpired = [](const std::weak_ptr<const Pack>& candidate) { return candidate.expired(); };
    std::erase_if(preferred, isExpired);
    std::erase_if(preferredUpdates, isExpired);
    // A shipped pack never expires, since the catalogue holds it: opened again, it keeps the place it has.
    const auto isThisPack = [&](const std::weak_ptr<const Pack>& candidate) { return candidate.lock() == pack; };
    if (std::ranges::any_of(preferred, isThisPack)) return;
    preferred.push_back(pack);
    const bool isShipped = std::ranges::find(shippedPacks, pack) != shippedPacks.end();
    if (!isShipped) preferredUpdates.push_back(pack);
    // A shipped pack that shadows nothing gives the answers that the index gives, so it leaves the
    // stamp alone.
    if (!isShipped || shadowing.contains(pack.get())) {
        overriding.push_back(pack);
        ++overrideChanges;
    }
}

std::uint64_t Catalogue::OverridesStamp() {
    // Nothing reports that a pack has expired, so expiry is counted when the stamp is asked for:
    // two packs gone since the last call raise it from 3 to 5.
    overrideChanges += std::erase_if(overriding, [](const std::weak_ptr<const Pack>& pack) { return pack.expired(); });
    return overrideChanges;
}
