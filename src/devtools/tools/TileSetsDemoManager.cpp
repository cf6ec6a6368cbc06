/*
 * Draws a panel at the bottom left that opens into a list of tile sets and puts the chosen set's
 * pictures on the shared list of materials. OnGUI sizes the panel from the number of sets and
 * passes a clicked set to ApplyTileSet, which either applies it whole or leaves the materials
 * alone.
 */
#include "devtools/tools/TileSetsDemoManager.h"

#include "devtools/tools/DemoArea.h"
#include "engine/Engine.h"

REGISTER_TYPE(TileSet, Component);
REGISTER_TYPE(TileSetsDemoManager, GuiComponent);

void TileSet::Describe(TypeBuilder<TileSet>& type) { type.Field("textures", &TileSet::textures); }

void TileSetsDemoManager::Describe(TypeBuilder<TileSetsDemoManager>& type) {
    type.Field("guiWidth", &TileSetsDemoManager::guiWidth)
        .Field("buttonsHeight", &TileSetsDemoManager::buttonsHeight)
        .Field("materials", &TileSetsDemoManager::materials)
        .Field("tileSets", &TileSetsDemoManager::tileSets);
}

void TileSetsDemoManager::ApplyTileSet(const TileSet& set) {
    // This test also keeps the loop below within bounds, as it indexes textures by the material
    // count.
    if (set.textures.size() < materials.size()) {
        Log::Warning("[TileSetsDemoManager] The tile set {0} holds {1} pictures for {2} materials", set.Object().Name(),
                     set.textures.size(), materials.size());
        return;
    }
    // Three materials and five pictures use pictures 0 to 2; an empty material slot passes over
    // its picture.
    for (std::size_t i = 0; i < materials.size(); ++i)
        if (materials[i]) materials[i]->SetTexture(Material::mainTexture, set.textures[i]);
}

void TileSetsDemoManager::OnGUI() {
    const float h = static_cast<float>(Screen::Height());
    // The open height grows with the list: two sets at height 45 give 48 * 3 = 144, while a closed
    // panel is just 45.
    const float height = showTileSets ? (buttonsHeight + 3) * static_cast<float>(tileSets.size() + 1) : buttonsHeight;
    ImGui::SetNextWindowPos({0, showTileSets ? h - height : h - height - 3});
    ImGui::SetNextWindowSize({guiWidth, height + 16});
    ImGui::Begin("###tilesets", nullptr, demoAreaFlags);
    const ImVec2 size{-1, buttonsHeight};
    if (!showTileSets) {
        if (ImGui::Button("Show tile sets", size)) showTileSets = true;
    } else {
        if (ImGui::Button("Hide tile sets", size)) showTileSets = false;
        // An empty slot still shows its numbered button, so the numbers of the other sets stay the
        // same.
        for (std::size_t n = 0; n < tileSets.size(); ++n)
            if (ImGui::Button(fmt::format("TileSet {}", n + 1).c_str(), size) && tileSets[n])
                ApplyTileSet(*tileSets[n]);
    }
    ImGui::End();
}
