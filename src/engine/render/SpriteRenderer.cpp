/*
 * Draws one picture as a flat rectangle placed around its pivot. Picture chooses what to show,
 * LocalRect sizes and flips it, and both LocalBounds and Draw build on these two, so the bounds
 * follow what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("showsThroughSolids", &SpriteRenderer::showsThroughSolids);
}

const AssetRef<Sprite>& SpriteRenderer::Picture() const {
    const AssetRef<Sprite>& ofMaterial = MaterialAt(0).GetTexture();
    return ofMaterial ? ofMaterial : sprite;
}

Rect SpriteRenderer::LocalRect(const Sprite& picture) const {
    const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    // Flipping negates the size, which mirrors about the pivot: 2 by 1 with its pivot at the lower
    // left and `flipX` set reaches from x = 0 to -2.
    return picture.AroundPivot((size == Vec2(0) ? picture.WorldSize() : size) * flip);
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!Picture()) return {Vec3(0), Vec3(size, 0)};
    const Rect rect = LocalRect(*Picture());
    // A flipped rectangle has a negative size, which a box must not have.
    return {Vec3(rect.Center(), 0), Vec3(glm::abs(rect.Size()), 0)};
}

void SpriteRenderer::Draw(DrawList& list) {
    const Sprite* picture = Picture().get();
    if (picture == nullptr) return;
    list.SetMaterial(&MaterialAt(0));
    if (picture->HasBorder()) {
        // The last argument turns border widths from design pixels into world units: at 100 pixels
        // per unit, 20 become 0.2.
        list.AddSliced(*picture, LocalRect(*picture), color, 1 / picture->PixelsPerUnit());
    } else {
        list.AddSprite(picture, LocalRect(*picture), color);
    }
}
