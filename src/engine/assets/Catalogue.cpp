#include "engine/assets/Catalogue.h"

#include <algorithm>

#include "engine/assets/Paths.h"
#include "engine/base/Log.h"
#include "engine/base/WorldState.h"

Catalogue& Catalogue::Current() { return WorldState<Catalogue>(); }

Catalogue::Catalogue() {
    IndexFolder(Paths::Data() / "resources");
    IndexFolder(Paths::Streaming() / "bundle");
}

void Catalogue::IndexFolder(const std::filesystem::path& folder) {
    std::error_code missing;
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder, missing)) {
        if (file.path().has_extension()) continue;  // a manifest
        try {
            const auto pack = std::make_shared<const Pack>(file.path());
            for (const AssetId& id : pack->Ids()) {
                if (shipped.emplace(id, pack).second) {
                    shippedIds.insert(id);
                } else {
                    shadowing.insert(pack.get());
                }
            }
            shippedByFile.emplace(std::filesystem::absolute(file.path()).lexically_normal(), pack);
        } catch (const std::runtime_error& error) {
            Log::Error("[Catalogue] {}", error.what());
        }
    }
}

std::shared_ptr<const Pack> Catalogue::Holding(const AssetId& id) const {
    // A preferred pack that overrides nothing holds each of its assets as `shipped` does, so while none that
    // overrides is held, the shipped lookup gives the same answer without asking every preferred pack.
    const auto isHeld = [](const std::weak_ptr<const Pack>& pack) { return !pack.expired(); };
    if (std::ranges::any_of(overriding, isHeld)) {
        for (const std::weak_ptr<const Pack>& candidate : preferred) {
            if (auto pack = candidate.lock(); pack && pack->Contains(id)) return pack;
        }
    }
    const auto found = shipped.find(id);
    return found == shipped.end() ? nullptr : found->second;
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
    const auto found = shippedByFile.find(std::filesystem::absolute(file, error).lexically_normal());
    return found == shippedByFile.end() ? nullptr : found->second;
}

bool Catalogue::Contains(AssetKey id) const {
    const auto holds = [&](const std::weak_ptr<const Pack>& candidate) {
        const auto pack = candidate.lock();
        return pack && pack->Contains(id);
    };
    return shippedIds.contains(id) || std::ranges::any_of(preferredUpdates, holds);
}

std::vector<AssetId> Catalogue::Ids() const {
    std::vector<AssetId> ids;
    for (const auto& [id, pack] : shipped) ids.push_back({std::string(id.kind), std::string(id.name)});
    return ids;
}

void Catalogue::Prefer(const std::shared_ptr<const Pack>& pack) {
    const auto isExpired = [](const std::weak_ptr<const Pack>& candidate) { return candidate.expired(); };
    std::erase_if(preferred, isExpired);
    std::erase_if(preferredUpdates, isExpired);
    preferred.push_back(pack);
    const bool isShipped = std::ranges::any_of(shippedByFile, [&](const auto& entry) { return entry.second == pack; });
    if (!isShipped) preferredUpdates.push_back(pack);
    if (!isShipped || shadowing.contains(pack.get())) {
        overriding.push_back(pack);
        ++overrideChanges;
    }
}

std::uint64_t Catalogue::OverridesStamp() {
    overrideChanges += std::erase_if(overriding, [](const std::weak_ptr<const Pack>& pack) { return pack.expired(); });
    return overrideChanges;
}
