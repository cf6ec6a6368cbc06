/*
 * Opens a pack file as a bundle, gives it precedence in the catalogue, and turns the names that
 * callers pass into bare asset names. Loading then goes by that bare name alone, so a bundle
 * decides whether it holds an asset, while the catalogue decides which pack the bytes come from.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/Catalogue.h"
#include "engine/io/Digest.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

AssetBundle::AssetBundle(std::string name, std::shared_ptr<const Pack> pack)
    : name(std::move(name)), pack(std::move(pack)) {}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& path, std::uint32_t crc) {
    try {
        // The digest is checked first, so a file that does not match is neither opened nor
        // preferred.
        if (crc != 0 && Digest::Crc32OfFile(path) != crc) return nullptr;
        std::shared_ptr<const Pack> pack = Catalogue::Current().ShippedPack(path);
        if (!pack) pack = std::make_shared<const Pack>(path);
        Catalogue::Current().Prefer(pack);
        return std::shared_ptr<AssetBundle>(new AssetBundle(path.filename(), pack));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    if (!pack) return names;
    for (const AssetKey& id : pack->Ids()) {
        if (id.IsListed()) names.push_back(id.FileName());
    }
    return names;
}

void AssetBundle::Unload(bool releaseAssets) {
    pack.reset();
    if (releaseAssets) Assets::ReleaseUnused();
}

std::string AssetBundle::Find(std::string_view kind, std::string_view assetName) const {
    if (!pack) return "";
    const AssetId listed = AssetId::FromFileName(assetName);
    // A bundle's picture is also the material that shows it, as the catalogue makes one for any picture.
    if (kind == Material::kind && listed.kind == Sprite::kind) return pack->Contains(listed) ? listed.name : "";
    // Asked for a sprite, "hero.sprite" becomes "hero", while "ui.hero" keeps its whole name,
    // since "hero" is not the kind wanted.
    const AssetId id = listed.kind == kind ? listed : AssetId{std::string(kind), std::string(assetName)};
    if (pack->Contains(id)) return id.name;
    const AssetId picture{std::string(Sprite::kind), std::string(assetName)};
    return kind == Material::kind && pack->Contains(picture) ? picture.name : "";
}
