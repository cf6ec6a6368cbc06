#pragma once

#include "engine/render/FrameRenderer.h"

/// Draws the world at the screen's size with no display, for tests and tools that have no window.
/// The graphics driver is started by the first call, which throws if there is none.
namespace Offscreen {

/// Returns once the frame is really drawn.
FrameCost Draw();
Bitmap Screenshot();
/// Draws one picture, its colours premultiplied by alpha, over the screen as a window's first frame; returns once it
/// is really drawn.
void DrawPicture(const Bitmap& premultiplied);
/// Draws the sprite of that name over the screen as `DrawPicture` does, read while the driver starts, if it has
/// not yet started; whether there was such a sprite.
bool DrawFirstPicture(const std::string& name);
/// The frame that was drawn last, without drawing another.
Bitmap LastFrame();

}  // namespace Offscreen
