#pragma once

#include "engine/world/Component.h"

class DrawList;

/// A component that draws developer windows with the immediate-mode GUI, once a frame while it is active and enabled.
/// Positions there are pixels from the top left of the screen.
class GuiComponent : public Component {
public:
    GuiComponent();

    /// Inside the frame's GUI pass, after the components' late frames, in the order the components were made.
    virtual void OnGUI() = 0;
};

namespace ImmediateGui {

/// The pointer in GUI coordinates: from the top left, y down.
Vec2 PointerPosition();
/// Whether a point, in pixels from the bottom left, lies on a window of the last pass that takes input.
bool IsOverWindow(Vec2 point);
/// Whether the keys belong to a window of the last pass, in which something is being typed.
bool TakesKeyboard();
/// Draws the last pass over everything else.
void Draw(DrawList& list);
/// How many windows and draw commands the last pass made; for tests, which draw nothing.
int LastDrawCommandCount();

}  // namespace ImmediateGui
