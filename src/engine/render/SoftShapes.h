#pragma once

#include "engine/render/Sprite.h"

/// White pictures that fade to nothing at their rim, for what is given no picture of its own.
namespace SoftShapes {

/// Round. Nine-sliced through its very centre, it makes a soft rounded rectangle of any shape.
const Sprite& Blob();
/// Even from left to right, and fading to the top and the bottom.
const Sprite& Band();

}  // namespace SoftShapes
