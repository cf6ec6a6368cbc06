#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/world/Tintable.h"

/// Something in the world that is drawn with materials and a colour of its own.
class Renderer : public Drawable, public Tintable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The material as it is, which other renderers may share; empty when it draws with the default.
    AssetRef<Material> SharedMaterial() const;
    const std::vector<AssetRef<Material>>& SharedMaterials() const { return materials.list; }
    /// Copies the material when first asked, so that changing it changes this renderer alone. Never empty.
    AssetRef<Material> OwnMaterial() { return OwnMaterials().front(); }
    const std::vector<AssetRef<Material>>& OwnMaterials();
    /// Replaces the first material.
    void SetMaterial(AssetRef<Material> material);
    void SetMaterials(std::vector<AssetRef<Material>> value) { materials.list = std::move(value); }

    Color Tint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }

    /// A box around what it draws, in its object's space and in the world's.
    virtual Bounds LocalBounds() const { return {}; }
    Bounds WorldBounds() const;

    Stage DrawStage() const override;
    bool UsesStencil() const override;

protected:
    /// The material for one part: the last one serves all further parts.
    const Material& MaterialAt(size_t index) const;
    virtual const Material& DefaultMaterial() const { return Material::Plain(); }

    Color color = Colors::white;

private:
    /// In JSON, one material or a list of them.
    struct MaterialList {
        void ReadJson(const Json& json, Reader& reader);
        Json ToJson() const;

        std::vector<AssetRef<Material>> list;
    };

    MaterialList materials;
    std::vector<AssetRef<Material>> ownCopies;
};
