#pragma once

#include "engine/base/Json.h"
#include "engine/base/Math.h"

class Reader;

/// The point or span of its parent that a widget holds on to, in shares of the parent from its bottom left.
/// In JSON: a name such as "TopLeft" or "Fill", [x, y], or [left, bottom, right, top].
struct Anchor {
    static Anchor Fill() { return {{0, 0}, {1, 1}}; }

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchor&) const = default;

    void ReadJson(const Json& json, Reader& reader);
    Json ToJson() const;

    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// What is left of a rectangle inside the insets left, top, right and bottom.
Rect Inset(const Rect& rect, Vec4 insets);
