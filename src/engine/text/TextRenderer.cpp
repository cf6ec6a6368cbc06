/*
 * Draws a text in the world, breaking it into lines again only when the text, the style or the box
 * differs from the last layout.
 */
#include "engine/text/TextRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(TextRenderer, Drawable);

void TextRenderer::Describe(TypeBuilder<TextRenderer>& type) {
    TextStyle::DescribeFields(type);
    type.Field("text", &TextRenderer::text)
        .Field("box", &TextRenderer::box)
        .Field("pixelsPerUnit", &TextRenderer::pixelsPerUnit);
}

void TextRenderer::Draw(DrawList& list) {
    const TextStyle& style = *this;
    if (const auto source = std::tie(text, style, box); source != laidOutFrom) {
        layout.Build(text, style, box);
        laidOutFrom = source;
    }
    // Design pixels shrink to local units before the object's own transform applies: at 100 pixels
    // per unit, a box 200 wide spans 2 units.
    list.SetTransform(glm::scale(Object().LocalToWorld(), Vec3(1 / pixelsPerUnit)));
    layout.Draw(list, -box / 2.0f, style);
}
