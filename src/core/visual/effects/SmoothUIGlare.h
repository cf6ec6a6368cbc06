#pragma once

#include <span>

#include "engine/widgets/Image.h"

namespace SmoothUI {

struct UIVertex {
    Vec2 position{0};
    Vec2 uv1{0};  ///< Where it lies in the graphic's box, from 0 to 1.
    Vec3 normal{0};
    Vec4 tangent{0};
};

/// Works out what a shader needs to know about each vertex of an interface graphic.
class SmoothUIEffect : public Component {
public:
    virtual void ModifyMesh(std::span<UIVertex> vertices) const;

protected:
    virtual void ModifyVertex(UIVertex& vertex, Vec2 min, Vec2 max, Vec2 size) const;
};

/// Sweeps a streak of light over the image beside it, again and again. Its material uses the shader "Glare".
class SmoothUIGlare : public SmoothUIEffect {
public:
    static void Describe(TypeBuilder<SmoothUIGlare>& type);

    Ref<Image> GetGraphic();
    AssetRef<Material> GetMaterial();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ModifyVertex(UIVertex& vertex, Vec2 min, Vec2 max, Vec2 size) const override;
    void Rebuild();

    Color glareColor = Colors::white;
    float glareMultiplier = 1;
    float timeOffset = 0;
    bool timeCycleResetsOnEnable = true;
    float selfMaskAmount = 0;  ///< How far the glare keeps to the picture's bright parts.
    float glarePosition = 0;
    AssetRef<Material> material;
    AssetRef<Material> disabledMaterial;
    Ref<Image> graphic;
    float baseTime = 0;
};

}  // namespace SmoothUI
