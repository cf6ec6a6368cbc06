#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/text/Font.h"

template <class T>
class TypeBuilder;

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(VerticalAlign, Top, Middle, Bottom);

/// How a text is set and painted; lengths are in the units of its box.
struct TextStyle {
    static constexpr Color ink = Color::FromRgb(0x3A2A24);

    /// Gives a component that derives from the style these fields as its own.
    template <class T>
    static void DescribeFields(TypeBuilder<T>& type) {
        type.Field("font", &TextStyle::font)
            .Field("size", &TextStyle::size)
            .Field("shrinkToFit", &TextStyle::shrinkToFit)
            .Field("minSize", &TextStyle::minSize)
            .Field("wrap", &TextStyle::wrap)
            .Field("richText", &TextStyle::richText)
            .Field("align", &TextStyle::align)
            .Field("verticalAlign", &TextStyle::verticalAlign)
            .Field("lineSpacing", &TextStyle::lineSpacing)
            .Field("color", &TextStyle::color)
            .Field("outline", &TextStyle::outline)
            .Field("outlineColor", &TextStyle::outlineColor)
            .Field("shadow", &TextStyle::shadow)
            .Field("shadowColor", &TextStyle::shadowColor);
    }

    bool operator==(const TextStyle&) const = default;

    AssetRef<Font> font;  ///< Empty is the default font.
    float size = 28;
    bool shrinkToFit = true;
    float minSize = 0;  ///< For shrinking; 0 is half the size.
    bool wrap = true;
    bool richText = true;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;

    Color color = ink;
    float outline = 0;  ///< At most about a seventh of the size.
    Color outlineColor = ink;
    Vec2 shadow{0, 0};  ///< Its offset, y up; zero is no shadow.
    Color shadowColor{0.1f, 0.06f, 0.19f, 0.5f};
};
