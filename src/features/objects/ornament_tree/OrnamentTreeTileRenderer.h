#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

class Animator;
class Renderer;

/// The look of an ornament tree: its lights blink group by group in step with every other tree, and it goes dark when
/// hit until its gift has been thrown.
class OrnamentTreeTileRenderer : public Component {
public:
    enum class HitTree { unknown, left, right };

    static constexpr int TREE_LIGHTS = 3;

    static void Describe(TypeBuilder<OrnamentTreeTileRenderer>& type);

    float Intensity() const;
    void SetIntensity(float value);
    bool AllowMatches() const { return allowMatches; }
    int CurrentLightIndex() const { return currentLightIndex; }
    static int LightIndex() { return lightIndex; }

    /// Nothing while the tree is dark; otherwise it goes dark and shakes to the side it was hit from.
    void SackMatched(HitTree hitType);
    /// Flies the effect from one to the other, and calls back once it has arrived.
    void SpawnCreationEffect(const SceneObject& from, const SceneObject& to, float duration, Callback onDone);
    void TurnOnTree();
    void UpdateLights(bool forced);
    void ChangeIntensity(float intensity, float duration);

    float lightsDelaySecs = 0.8f;
    /// The tree itself, whose material carries the glow.
    Ref<Renderer> treeMeshRenderer;
    /// One for each group of lights, in turn.
    std::vector<Ref<Renderer>> lightRenderers;
    Ref<SceneObject> spawnerCreationEffect;
    Ref<Animator> ornamentTreeAnimator;
    Ref<SceneObject> particleEffect;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static inline int lightIndex = -1;
    static inline double lastLightChange = 0;

    std::vector<AssetRef<Material>> treeColors;
    int currentLightIndex = -1;
    bool allowMatches = false;
    AssetRef<Material> ornamentalTreeMaterial;
    Tween intensityTweener;
};
