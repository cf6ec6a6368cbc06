/*
 * Keeps a renderer's materials and answers the questions that depend on them. Reads go through
 * MaterialAt, which falls back to DefaultMaterial, so an empty list or an empty slot still yields
 * a material. OwnMaterials swaps shared entries for private copies and remembers them in
 * `ownCopies`.
 */
#include "engine/render/Renderer.h"

#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Renderer, Drawable);

void Renderer::MaterialList::ReadJson(const Json& json, Reader& reader) {
    // A lone value is wrapped first, so "a" reads just like ["a"].
    Codec<decltype(list)>::Read(list, json.IsArray() ? json : Json::Array({json}), reader);
}

Json Renderer::MaterialList::ToJson() const { return ::ToJson(list); }

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("material", &Renderer::materials).Field("color", &Renderer::color);
}

AssetRef<Material> Renderer::SharedMaterial() const {
    return materials.list.empty() ? nullptr : materials.list.front();
}

const std::vector<AssetRef<Material>>& Renderer::OwnMaterials() {
    std::vector<AssetRef<Material>>& list = materials.list;
    if (list.empty()) list.emplace_back();
    ownCopies.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // An entry that is already this renderer's copy is kept, so repeated calls copy nothing,
        // while one set since is copied anew. The null test is needed because a new slot in
        // `ownCopies` is null too and would match an empty entry.
        if (!list[i] || list[i] != ownCopies[i]) list[i] = ownCopies[i] = MaterialAt(i).Copy();
    }
    return list;
}

void Renderer::SetMaterial(AssetRef<Material> material) {
    if (materials.list.empty()) materials.list.emplace_back();
    materials.list.front() = std::move(material);
}

const Material& Renderer::MaterialAt(size_t index) const {
    const std::vector<AssetRef<Material>>& list = materials.list;
    // With two materials, index 5 is held to 1.
    const Material* material = list.empty() ? nullptr : list[std::min(index, list.size() - 1)].get();
    return material != nullptr ? *material : DefaultMaterial();
}

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(Object().LocalToWorld()); }

bool Renderer::UsesStencil() const {
    const auto marks = [](const Material& material) {
        const MaskMode mask = material.GetShader().mask;
        return mask == MaskMode::Write || mask == MaskMode::Inside;
    };
    // At least one round, so that an empty list still tests the default material.
    const size_t count = std::max<size_t>(materials.list.size(), 1);
    for (size_t i = 0; i < count; ++i) {
        if (marks(MaterialAt(i))) return true;
    }
    return false;
}

Drawable::Stage Renderer::DrawStage() const {
    return IsUnseen(MaterialAt(0).GetShader().mask) ? Stage::Mask : Stage::Blended;
}
