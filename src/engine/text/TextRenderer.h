#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"
#include "engine/world/Tintable.h"

/// A text that stands in the world, in its object's xy plane. Its style is in design pixels, like a label's.
class TextRenderer : public Drawable, public Tintable, public TextStyle {
public:
    static void Describe(TypeBuilder<TextRenderer>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    Color Tint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }

    void Draw(DrawList& list) override;

    /// Centred on the object, in design pixels; a side of 0 sets no limit.
    Vec2 box{0, 0};
    float pixelsPerUnit = 100;

private:
    std::string text;

    TextLayout layout;
    std::tuple<std::string, TextStyle, Vec2> laidOutFrom;
};
