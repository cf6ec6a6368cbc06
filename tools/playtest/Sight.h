#pragma once

#include <optional>

#include "engine/widgets/Widget.h"

/// What a player could see and reach, worked out without drawing.
namespace Sight {

/// A button, and the middle of what shows of it.
struct Target {
    Ref<SceneObject> object;
    Vec2 point;
};

/// The part of a widget that shows, in pixels from the bottom left; nothing if it is hidden, faded out, clipped away or
/// off the screen.
std::optional<Rect> VisiblePart(const Widget& widget);
bool IsVisible(const SceneObject& object);
/// The visible objects with that name, or whose path ends so. A copy also answers to its template's name.
std::vector<Ref<SceneObject>> FindVisible(std::string_view nameOrPath);
/// Where a finger would reach the object of that name. Throws if there is none, or something else would take the touch.
Vec2 PointToTap(std::string_view nameOrPath);
/// Every button that shows.
std::vector<Target> Buttons();
/// Those of them that are enabled, and that a touch would reach.
std::vector<Target> UsableButtons();

}  // namespace Sight
