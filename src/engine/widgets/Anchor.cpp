/*
 * Reads anchors from JSON, writes them back, and shrinks rectangles by insets. A name is looked up
 * in a table and numbers are taken as they come; writing gives four numbers, whichever form was
 * read.
 */
#include "engine/widgets/Anchor.h"

#include "engine/types/Reader.h"

namespace {

const std::map<std::string, Anchor, std::less<>> namedAnchors = {
    {"TopLeft", {{0, 1}, {0, 1}}},    {"Top", {{0.5f, 1}, {0.5f, 1}}},          {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}}, {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}}, {"Bottom", {{0.5f, 0}, {0.5f, 0}}},       {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},       {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},    {"FillBottom", {{0, 0}, {1, 0}}},         {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
};

}  // namespace

void Anchor::ReadJson(const Json& json, Reader& reader) {
    if (json.IsString()) {
        const auto named = namedAnchors.find(json.AsString());
        // The line below dereferences `named`, so this relies on Fail not returning.
        if (named == namedAnchors.end()) reader.Fail("there is no anchor \"" + json.AsString() + '"');
        *this = named->second;
        return;
    }
    const std::vector<Json>& numbers = json.Items();
    if (numbers.size() != 2 && numbers.size() != 4) reader.Fail("an anchor is a name, or two or four numbers");
    min = {numbers[0].AsFloat(), numbers[1].AsFloat()};
    // Two numbers make a point: [0.5, 1] gives a min and max of (0.5, 1), the same as "Top", and
    // stretches along neither axis.
    max = numbers.size() == 4 ? Vec2{numbers[2].AsFloat(), numbers[3].AsFloat()} : min;
}

Json Anchor::ToJson() const { return Json::Array({min.x, min.y, max.x, max.y}); }

Rect Inset(const Rect& rect, Vec4 insets) {
    // The insets run left, top, right, bottom while y grows upwards, so the bottom one goes with
    // the lower corner. Insets of 10, 20, 30, 40 turn (0, 0)-(200, 100) into (10, 40)-(170, 80).
    return Rect::FromCorners(rect.Min() + Vec2{insets[0], insets[3]}, rect.Max() - Vec2{insets[2], insets[1]});
}
