/*
 * Caches a text's layout and its measured size, and rebuilds them when they no longer match.
 * Drawing and link lookup go through Lines, which builds for the widget's current size;
 * ContentSize measures in a layout of its own, so that asking for a size leaves the drawn lines
 * alone. Changes to the text or style go through ForgetLines, which drops both caches and reports
 * new content.
 */
#include "engine/widgets/Label.h"

#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Label, Widget);

void Label::Describe(TypeBuilder<Label>& type) {
    // The style's fields stand by themselves, so that a template can override one and inherit the rest.
    type.Field("text", &Label::text)
        .Field("font", &Label::style, &TextStyle::font)
        .Field("fontSize", &Label::style, &TextStyle::size)
        .Field("minFontSize", &Label::style, &TextStyle::minSize)
        .Field("shrinkToFit", &Label::style, &TextStyle::shrinkToFit)
        .Field("wrap", &Label::style, &TextStyle::wrap)
        .Field("richText", &Label::style, &TextStyle::richText)
        .Field("align", &Label::style, &TextStyle::align)
        .Field("verticalAlign", &Label::style, &TextStyle::verticalAlign)
        .Field("lineSpacing", &Label::style, &TextStyle::lineSpacing)
        .Field("color", &Label::style, &TextStyle::color)
        .Field("outline", &Label::style, &TextStyle::outline)
        .Field("outlineColor", &Label::style, &TextStyle::outlineColor)
        .Field("shadow", &Label::style, &TextStyle::shadow)
        .Field("shadowColor", &Label::style, &TextStyle::shadowColor);
}

void Label::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    ForgetLines();
}

void Label::SetStyle(const TextStyle& value) {
    style = value;
    ForgetLines();
}

// Lines count from the rectangle's lower corner, as in Draw, so the point is moved there first.
std::string Label::LinkAt(Vec2 screenPoint) { return Lines().LinkAt(ScreenToLocal(screenPoint) - GetRect().Min()); }

void Label::Draw(DrawList& list, Color tint) {
    if (!text.empty() && style.color.a > 0) Lines().Draw(list, GetRect().Min(), style, tint);
}

void Label::OnFieldsChanged() {
    // Dropped first, so that nothing the base call sets off can meet the old lines.
    ForgetLines();
    Widget::OnFieldsChanged();
}

Vec2 Label::ContentSize(Vec2 known) {
    // An empty optional differs from any size, so the first call after ForgetLines measures. Just
    // the latest `known` is remembered; two that alternate are measured anew each time.
    if (std::exchange(measuredIn, known) != known) {
        TextLayout trial;
        trial.Build(text, style, known);
        // Rounded up, or the lines might break anew in a box of exactly their width.
        measuredSize = glm::ceil(trial.Size() + 0.5f);
    }
    return measuredSize;
}

void Label::ForgetLines() {
    linesBox.reset();
    measuredIn.reset();
    OnContentChanged();
}

const TextLayout& Label::Lines() {
    const Vec2 box = Size();
    // Moving the label leaves its size alone, and so keeps the lines.
    if (std::exchange(linesBox, box) != box) lines.Build(text, style, box);
    return lines;
}
