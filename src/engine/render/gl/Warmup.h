#pragma once

namespace Gl {

class Device;

/// Has the driver make its code for the ways in which a room is drawn before the first room is loaded. A software
/// driver makes it when first asked to draw that way, which held up the first room's first frame by a fifth of a
/// second. It is done on little surfaces of the same kinds as the room's, a piece a frame, and leaves nothing held.
/// Every frame also makes one of the renderer's own programs until all are made, asked or not.
namespace Warmup {

/// From the next frame drawn on.
void Ask();
/// The next piece of what was asked, if any is left, and the next program not yet made.
void Step(Device& device);
bool IsDone();

}  // namespace Warmup
}  // namespace Gl
