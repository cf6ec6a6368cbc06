#pragma once

#include "engine/render/Material.h"
#include "engine/world/Component.h"

class Renderer;

/// A decorative tree off the board whose lights blink group by group, in step with the other such trees.
class OrnamentTreeLightsEndlessMap : public Component {
public:
    static constexpr int TREE_LIGHTS = 3;

    static void Describe(TypeBuilder<OrnamentTreeLightsEndlessMap>& type);

    int CurrentLightIndex() const { return currentLightIndex; }

    float lightsDelaySecs = 0.8f;
    Ref<Renderer> treeMeshRenderer;
    /// One for each group of lights.
    std::vector<Ref<Renderer>> lightRenderers;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    static inline int lightIndex = -1;
    static inline double lastLightChange = 0;

    std::vector<AssetRef<Material>> treeColorsMaterials;
    int currentLightIndex = -1;
};
