#pragma once

#include "engine/render/Renderer.h"

/// Shows a picture in its object's xy plane: its material's if that has one, so that swapping the material swaps the
/// look, and otherwise `sprite`.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    /// The picture that it shows; may be empty.
    const AssetRef<Sprite>& Picture() const;

    Stage DrawStage() const override { return showsThroughSolids ? Stage::Interface : Renderer::DrawStage(); }
    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

    AssetRef<Sprite> sprite;
    /// In world units; zero is the picture's own size. A picture with a border is nine-sliced to it.
    Vec2 size{0, 0};
    bool flipX = false;
    bool flipY = false;
    /// Give it the sorting layer `Foreground` too: nothing that is drawn after it is hidden by solids either.
    bool showsThroughSolids = false;

private:
    Rect LocalRect(const Sprite& picture) const;
};
