/*
 * Derives the tile from the time since the scene loaded, so renderers with equal settings stay in
 * step. The material is touched only when the tile changes.
 */
#include "core/visual/motion/SpriteSheetAnimator.h"

#include "engine/Engine.h"

REGISTER_TYPE(SpriteSheetAnimator, Component);

void SpriteSheetAnimator::Describe(TypeBuilder<SpriteSheetAnimator>& type) {
    type.Field("uvTieX", &SpriteSheetAnimator::uvTieX)
        .Field("uvTieY", &SpriteSheetAnimator::uvTieY)
        .Field("fps", &SpriteSheetAnimator::fps);
}

void SpriteSheetAnimator::OnStart() {
    myRenderer = GetComponent<Renderer>();
    // Without a renderer the component switches itself off, because OnFrame uses it unchecked.
    if (!myRenderer) SetEnabled(false);
}

void SpriteSheetAnimator::OnFrame() {
    if (uvTieX <= 0 || uvTieY <= 0) return;
    const int index = TruncateToInt(Time::SinceSceneLoad() * fps) % (uvTieX * uvTieY);
    if (std::exchange(lastIndex, index) == index) return;
    const Vec2 size = 1.0f / Vec2(uvTieX, uvTieY);
    // Rows are counted from the top while v grows upwards: on a sheet of 4 by 2, index 5 is tile
    // (1, 0), at offset (0.25, 0).
    const Vec2 tile(index % uvTieX, uvTieY - 1 - index / uvTieX);
    myRenderer->OwnMaterial()->SetTextureOffset(Material::mainTexture, tile * size);
    myRenderer->OwnMaterial()->SetTextureScale(Material::mainTexture, size);
}
