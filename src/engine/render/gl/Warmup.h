#pragma once

namespace Gl {

class Device;

/// Has the driver make a room's programs, and its code for the ways in which a room is drawn, before the first room
/// is loaded. A software driver makes that code when first asked to draw that way, which held up the first room's
/// first frame by a fifth of a second. It is done on little surfaces of the same kinds as the room's, a piece a
/// frame, and leaves nothing held but the programs and their code.
/// Every frame also makes one of the renderer's own programs until all are made, asked or not.
namespace Warmup {

/// From the next frame drawn on.
void Ask();
/// The next piece of what was asked, if any is left, and the next program not yet made.
void Step(Device& device);
bool IsDone();

}  // namespace Warmup
}  // namespace Gl
