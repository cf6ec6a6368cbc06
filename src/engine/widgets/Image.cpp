/*
 * Draws a sprite or plain colour into the widget's rectangle: whole, clipped to a share, or as a
 * sector. Draw takes the area from PictureRect, which narrows it to the sprite's shape for
 * Contain, and chooses the way from the fill. DrawWhole then slices a sprite with a border and
 * crops one that has to cover. A new sprite may change the content size, so SetSprite reports it.
 */
#include "engine/widgets/Image.h"

#include "engine/render/DrawList.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Image, Widget);

void Image::Describe(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fit", &Image::fit)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("borderScale", &Image::borderScale)
        .Field("material", &Image::material);
}

void Image::SetSprite(AssetRef<Sprite> value) {
    if (value == sprite) return;
    sprite = std::move(value);
    OnContentChanged();
}

void Image::Draw(DrawList& list, Color tint) {
    const Color shade = color * tint;
    if (shade.a <= 0 || fillAmount <= 0) return;

    const Rect area = PictureRect();
    list.SetMaterial(material.get());
    if (fillAmount >= 1) {
        DrawWhole(list, area, shade);
    } else if (fill == ImageFill::Radial) {
        DrawSector(list, area, shade);
    } else {
        const Vec2 share = fill == ImageFill::Horizontal ? Vec2{fillAmount, 1} : Vec2{1, fillAmount};
        // Clipped rather than resized, so the picture is cut off and not squeezed: at 0.25, an
        // area 200 wide shows its left 50.
        list.PushClip(Rect::FromCorners(area.Min(), area.Min() + area.Size() * share));
        DrawWhole(list, area, shade);
        list.PopClip();
    }
    // Put back, so that what is drawn next does not inherit the material.
    list.SetMaterial(nullptr);
}

Vec2 Image::ContentSize(Vec2 known) {
    if (!sprite) return Vec2(0);
    const Vec2 own = sprite->Size();
    if (sprite->HasBorder() || known == Vec2(0)) return own;
    // A side that is not known is 0 and loses to the other: a 100 by 50 sprite with a known width
    // of 200 asks for 200 by 100.
    return own * std::max(known.x / own.x, known.y / own.y);
}

Rect Image::PictureRect() const {
    const Rect& area = GetRect();
    if (!sprite || sprite->HasBorder() || fit != ImageFit::Contain) return area;
    const Vec2 scale = area.Size() / sprite->Size();
    // The smaller ratio keeps the picture inside: 100 by 50 in a 200 by 200 area is scaled by
    // min(2, 4) = 2 and shown 200 by 100, centred.
    const Vec2 half = sprite->Size() * std::min(scale.x, scale.y) * 0.5f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

// Needs a sprite, which DrawWhole has checked. One 20 high without top and bottom borders, in an
// area 40 high, gets its side caps at scale 2.
float Image::BorderScaleIn(const Rect& area) const {
    // A picture that is sliced along one axis only grows as a whole along the other, so its caps keep their shape.
    const Sprite::Border& border = sprite->GetBorder();
    if (border.top + border.bottom == 0) return area.height / sprite->Size().y;
    if (border.left + border.right == 0) return area.width / sprite->Size().x;
    return borderScale;
}

void Image::DrawWhole(DrawList& list, const Rect& area, Color shade) const {
    if (area.width <= 0 || area.height <= 0) return;
    if (sprite && sprite->HasBorder()) return list.AddSliced(*sprite, area, shade, BorderScaleIn(area));

    Vec2 shown{1};
    if (sprite && fit == ImageFit::Cover) {
        const Vec2 scale = area.Size() / sprite->Size();
        // The part of the sprite that stays visible. For 100 by 50 covering 200 by 200 the ratios
        // are (2, 4), so the middle half of the width shows, from 0.25 to 0.75.
        shown = scale / std::max(scale.x, scale.y);
    }
    list.AddSprite(sprite.get(), area, shade, Rect::FromCorners(0.5f - shown * 0.5f, 0.5f + shown * 0.5f));
}

void Image::DrawSector(DrawList& list, const Rect& area, Color shade) const {
    const auto vertexAt = [&](Vec2 uv) { return DrawList::Vertex{{area.Min() + area.Size() * uv, 0}, uv, shade}; };
    const auto rimAt = [&](float turns) {
        const Vec2 direction{std::sin(turns * 2 * pi), std::cos(turns * 2 * pi)};
        // Dividing by the longer component pushes the point from a circle out to the picture's
        // edge: an eighth of a turn lands on the corner (1, 1).
        return vertexAt(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // A fan of eighths has a vertex on every corner of the picture.
    std::vector<DrawList::Vertex> vertices = {vertexAt(Vec2(0.5f)), rimAt(0)};
    std::vector<int> indices;
    for (int eighth = 1; eighth <= CeilToInt(fillAmount * 8); ++eighth) {
        // The last step stops at the fill itself: 0.3 takes three steps, to 0.125, 0.25 and 0.3.
        vertices.push_back(rimAt(std::min(static_cast<float>(eighth) / 8, fillAmount)));
        // Vertex 0 is the centre and 1 the top, so step n closes its triangle with vertices n and
        // n + 1.
        indices.insert(indices.end(), {0, eighth, eighth + 1});
    }
    list.AddTriangles(sprite.get(), vertices, indices);
}
