/*
 * Adds a random shift to three vector properties of the renderer's own material, once, at the
 * start. The renderer is fetched on waking, because OnStart needs it.
 */
#include "core/visual/motion/MultiBlendRandomness.h"

#include "engine/Engine.h"

REGISTER_TYPE(MultiBlendRandomness, Component);

void MultiBlendRandomness::Describe(TypeBuilder<MultiBlendRandomness>& type) {
    type.Field("redOffsetMin", &MultiBlendRandomness::redOffsetMin)
        .Field("redOffsetMax", &MultiBlendRandomness::redOffsetMax)
        .Field("greenOffsetMin", &MultiBlendRandomness::greenOffsetMin)
        .Field("greenOffsetMax", &MultiBlendRandomness::greenOffsetMax)
        .Field("blueOffsetMin", &MultiBlendRandomness::blueOffsetMin)
        .Field("blueOffsetMax", &MultiBlendRandomness::blueOffsetMax);
}

void MultiBlendRandomness::SetOffset(Vec2 min, Vec2 max, std::string_view propertyName) {
    // This comes before OwnMaterial, so equal bounds do not ask for a material at all.
    if (min == max) return;
    const AssetRef<Material> material = renderer->OwnMaterial();
    // Only the last two components move: a shift of 0.2 and 0.4 turns (2, 2, 0, 0) into (2, 2,
    // 0.2, 0.4).
    const Vec4 shift{0, 0, Random::Range(min.x, max.x), Random::Range(min.y, max.y)};
    material->SetVector(propertyName, material->GetVector(propertyName) + shift);
}

void MultiBlendRandomness::OnStart() {
    SetOffset(redOffsetMin, redOffsetMax, "_RedOffset");
    SetOffset(greenOffsetMin, greenOffsetMax, "_GreenOffset");
    SetOffset(blueOffsetMin, blueOffsetMax, "_BlueOffset");
}
