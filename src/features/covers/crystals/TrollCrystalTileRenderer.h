#pragma once

#include <optional>

#include "board/tiles/TileColorType.h"
#include "engine/render/Material.h"
#include "engine/world/Component.h"

class Renderer;

/// The look of a troll crystal: its small crystals, their glows and idle shines, and the pictures of each colour.
class TrollCrystalTileRenderer : public Component {
public:
    /// The pictures of one colour.
    struct TileMaterialColor {
        static void Describe(TypeBuilder<TileMaterialColor>& type);

        TileColorType type = TileColorType::None;
        AssetRef<Material> matOff;
        AssetRef<Material> matOn;
        AssetRef<Material> matDetail;
        /// What the trail and the flash are tinted with.
        Color tintColor = Colors::white;
    };

    static void Describe(TypeBuilder<TrollCrystalTileRenderer>& type);

    /// Takes the colour's pictures and turns every crystal dark; a colour without an entry changes nothing.
    void SetMaterialColor(TileColorType color);
    /// Lights the first `lit` crystals.
    void SetNumLayers(int lit);
    void ResetNumLayers();
    /// With no layers left, flashes.
    void AnimHit(int numLayer);

    /// The tint of the colour's entry, found by its place in colour order; white when there is none.
    Color TintOf(TileColorType color) const;
    const std::vector<Ref<SceneObject>>& Glows() const { return glowOrdered; }
    int NumCrystals() const { return static_cast<int>(crystalsOrdered.size()); }
    /// How many crystals show lit.
    int NumLit() const;

private:
    /// One for each colour, in colour order.
    std::vector<TileMaterialColor> colors;
    std::vector<Ref<Renderer>> crystalsOrdered;
    std::vector<Ref<Renderer>> crystalDetails;
    std::vector<Ref<SceneObject>> glowOrdered;
    std::vector<Ref<SceneObject>> animShineOrdered;
    Ref<SceneObject> trailPrefab;
    Ref<SceneObject> destroyShinePrefab;
    std::optional<TileMaterialColor> materialColor;

    friend class TrollCrystalTile;
};
