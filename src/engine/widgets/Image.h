#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/world/Tintable.h"

/// How a picture without a border meets a rectangle of another shape.
NAMED_ENUM(ImageFit, Contain, Cover, Stretch);
/// From the left, from the bottom, or clockwise from the top.
NAMED_ENUM(ImageFill, Horizontal, Vertical, Radial);

/// A widget that shows a picture, nine-sliced if it has a border; without a picture, plain colour.
class Image : public Widget, public Tintable {
public:
    static void Describe(TypeBuilder<Image>& type);

    Image() { blocksTouches = true; }

    const AssetRef<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(AssetRef<Sprite> value);

    Color Tint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }
    void Draw(DrawList& list, Color tint) override;

    Color color;
    ImageFit fit = ImageFit::Contain;
    ImageFill fill = ImageFill::Horizontal;
    /// The share of the picture that shows.
    float fillAmount = 1;
    float borderScale = 1;
    AssetRef<Material> material;

protected:
    Vec2 ContentSize(Vec2 known) override;

private:
    Rect PictureRect() const;
    float BorderScaleIn(const Rect& area) const;
    void DrawWhole(DrawList& list, const Rect& area, Color shade) const;
    void DrawSector(DrawList& list, const Rect& area, Color shade) const;

    AssetRef<Sprite> sprite;
};
