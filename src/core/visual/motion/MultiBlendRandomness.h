#pragma once

#include "engine/render/Renderer.h"

/// Shifts the three blended textures of its renderer at random, so that its copies do not look alike.
class MultiBlendRandomness : public Component {
public:
    static void Describe(TypeBuilder<MultiBlendRandomness>& type);

    /// Equal bounds leave the property alone.
    void SetOffset(Vec2 min, Vec2 max, std::string_view propertyName);

private:
    void OnWake() override { renderer = GetComponent<Renderer>(); }
    void OnStart() override;

    Vec2 redOffsetMin{0};
    Vec2 redOffsetMax{0};
    Vec2 greenOffsetMin{0};
    Vec2 greenOffsetMax{0};
    Vec2 blueOffsetMin{0};
    Vec2 blueOffsetMax{0};
    Ref<Renderer> renderer;
};
