#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"
#include "engine/world/Tintable.h"

/// A widget that shows rich text, wrapped and shrunk to its rectangle. The text is set only when it has to be.
class Label : public Widget, public Tintable {
public:
    static void Describe(TypeBuilder<Label>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    /// False when the text overflows even at its smallest size.
    bool Fits() { return Lines().Fits(); }
    /// The id of the link at a point of the screen, or an empty text.
    std::string LinkAt(Vec2 screenPoint);

    Color Tint() const override { return style.color; }
    void SetTint(Color tint) override { style.color = tint; }
    void Draw(DrawList& list, Color tint) override;
    void OnFieldsChanged() override;

protected:
    Vec2 ContentSize(Vec2 known) override;

private:
    void ForgetLines();
    const TextLayout& Lines();

    std::string text;
    TextStyle style;

    TextLayout lines;
    std::optional<Vec2> linesBox;
    std::optional<Vec2> measuredIn;
    Vec2 measuredSize{0};
};
