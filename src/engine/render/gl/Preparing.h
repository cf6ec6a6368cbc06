#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace Gl {

class Resources;

/// Has large pictures unpacked ahead of the frame that first shows them, on threads of their own, as a loading screen
/// covers the scene that will show them. Only a drawn frame starts them, so a game that draws nothing unpacks none.
namespace Preparing {

/// From the next frame drawn on, at the size at which the driver keeps each picture where it is shown at its design's
/// size. The caller holds the pictures; one let go before then is passed over.
void Ask(const std::vector<TextureRef>& pictures);
/// Starts what was asked since the last frame drawn, but for pictures that the driver has already.
void Step(const Resources& resources);

}  // namespace Preparing
}  // namespace Gl
