#pragma once

#include "engine/gui/ImmediateGui.h"
#include "engine/render/Material.h"

/// One picture for each material of the tile-set demo.
class TileSet : public Component {
public:
    static void Describe(TypeBuilder<TileSet>& type);
    std::vector<AssetRef<Sprite>> textures;
};

/// Swaps the pictures of the demo's materials for those of one tile set.
class TileSetsDemoManager : public GuiComponent {
public:
    static void Describe(TypeBuilder<TileSetsDemoManager>& type);
    void OnGUI() override;
    /// A set with fewer pictures than there are materials changes nothing, and says so.
    void ApplyTileSet(const TileSet& set);

    float guiWidth = 150;
    float buttonsHeight = 45;
    std::vector<AssetRef<Material>> materials;
    std::vector<Ref<TileSet>> tileSets;
    bool showTileSets = false;
};
