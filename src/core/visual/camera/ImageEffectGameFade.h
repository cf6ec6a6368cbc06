#pragma once

#include "core/visual/camera/ImageEffectFadeBase.h"
#include "engine/base/NamedEnum.h"

/// A fade that sweeps across the screen, by sliding a ramp picture over it, and uncovers what earlier cameras drew.
class ImageEffectGameFade : public ImageEffectFadeBase {
public:
    /// The ramp is light at the edge that it is named after, and dark at the other.
    NAMED_MEMBER_ENUM(Direction, Left, Right, Up, Down);

    static void Describe(TypeBuilder<ImageEffectGameFade>& type);

    void OnEnable() override;

protected:
    std::string GetFadeID() const override { return textureName; }
    void SetMaterialFadeValue(const std::string& property, float fade) override;
    void ResetMaterialValues() override;
    std::optional<Compositor::LayingParts> PartsLaid(glm::ivec2 size) override;

private:
    /// Of each step of the ramp along the sweep: light enough that the fade shows the layer whole, dark enough that it
    /// shows nothing, or neither.
    enum class Step : int8_t { Between, Whole, Gone };
    const std::vector<Step>& StepsOf(const TextureRef& ramp);

    Direction direction = Direction::Left;
    std::string textureName = "_AlphaTex";
    Vec2 defaultFadeOffset{0};
    Vec2 beginFadeOffset{0};
    Vec2 endFadeOffset{0};
    std::weak_ptr<Texture> stepsRamp;
    std::vector<Step> steps;
};
