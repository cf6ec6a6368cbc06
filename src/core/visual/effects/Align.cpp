/*
 * Shifts an object from its starting position by half the room that the screen has to spare, or
 * lacks, against a reference aspect ratio. The orientation picks the ratio and the alignment, the
 * alignment picks the direction, and the camera turns shares of the view into world distances.
 */
#include "core/visual/effects/Align.h"

#include "engine/Engine.h"

REGISTER_TYPE(Align, Component);

namespace {

Vec2 SideOf(Align::AlignType alignment) {
    using enum Align::AlignType;
    switch (alignment) {
        case Top: return {0, 1};
        case Bottom: return {0, -1};
        case Left: return {-1, 0};
        case Right: return {1, 0};
        case TopLeft: return {-1, 1};
        case TopRight: return {1, 1};
        case BottomLeft: return {-1, -1};
        case BottomRight: return {1, -1};
        default: return {0, 0};
    }
}

}  // namespace

void Align::Describe(TypeBuilder<Align>& type) {
    type.Field("renderCamera", &Align::renderCamera)
        .Field("referenceAspectH", &Align::referenceAspectH)
        .Field("referenceAspectV", &Align::referenceAspectV)
        .Field("alignH", &Align::alignH)
        .Field("alignV", &Align::alignV);
}

void Align::Realign() {
    const bool isPortrait = Screen::Width() < Screen::Height();
    const AlignType alignment = isPortrait ? alignV : alignH;
    // None leaves the object alone, while Center puts it back at its starting position.
    if (alignment != AlignType::None) Realign(isPortrait ? referenceAspectV : referenceAspectH, alignment);
}

void Align::Realign(float referenceAspectRatio, AlignType alignment) {
    const Vec2 side = SideOf(alignment);
    // Starting from initialPos keeps repeated calls from adding up.
    Vec3 position = initialPos;
    // A 4:3 reference on a 16:9 screen gives 0.75, so the spare width is a quarter of the view and
    // a right-aligned object moves right by an eighth.
    const float widthShare = referenceAspectRatio / Screen::Aspect();
    if (side.x != 0) {
        const float spare =
            renderCamera->ViewportToWorld({1, 0, 0}).x - renderCamera->ViewportToWorld({widthShare, 0, 0}).x;
        position.x += side.x * spare / 2;
    }
    if (side.y != 0) {
        const float spare =
            renderCamera->ViewportToWorld({0, 1, 0}).y - renderCamera->ViewportToWorld({0, 1 / widthShare, 0}).y;
        position.y += side.y * spare / 2;
    }
    Object().SetPosition(position);
}
