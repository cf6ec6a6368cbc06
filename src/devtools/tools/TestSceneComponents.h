#pragma once

#include "engine/gui/ImmediateGui.h"
#include "engine/render/Material.h"

class Match3BoardGameLogic;

/// The developers' effects bed: checks the board for runs, and puts effect templates into the scene and takes them out.
class EffectsDemoManager : public GuiComponent {
public:
    static void Describe(TypeBuilder<EffectsDemoManager>& type);
    void OnGUI() override;
    void AddEffect(const std::string& effectTemplate);
    const std::vector<Ref<SceneObject>>& Effects() const { return effectInstances; }

    Ref<Match3BoardGameLogic> gameLogic;
    float guiWidth = 220;
    float buttonsHeight = 45;
    std::vector<std::string> effectsPrefabs;
    bool showEffects = false;

private:
    std::vector<Ref<SceneObject>> effectInstances;
};

/// Says when it is switched on and off, and lists the crash reports of earlier runs.
class EnablerTest : public GuiComponent {
public:
    void OnGUI() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A comparison bed for animated instances: each click on something places the next template, or a copy of a mesh
/// animation, where it landed.
class InstantiateObject : public Component {
public:
    static void Describe(TypeBuilder<InstantiateObject>& type);

    void SetInstance(const std::string& type) { _instance = type; }
    void Reset();
    void CreateGrid();
    /// What a click on that point places.
    Ref<SceneObject> PlaceAt(Vec3 point);
    int AnimatorIndex() const { return _animatorIndex; }

    std::vector<std::string> VantleAnimator;
    Ref<SceneObject> MAnimator;
    Ref<SceneObject> Parent;

private:
    void OnStart() override;
    void OnFrame() override;
    Ref<SceneObject> CopyMeshAnimation(Vec3 point);

    std::string _instance = "VantleAnimator";
    int _animatorLength = 0;
    int _animatorIndex = 0;
};

/// Does nothing; a scene holds it.
class TestJson : public Component {};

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
