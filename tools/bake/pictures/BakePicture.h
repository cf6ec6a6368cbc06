#pragma once

#include "bake/BakeStep.h"
#include "engine/render/Sprite.h"

/// Adds a sprite and, apart from it so that they are read only when drawn, its pixels.
void AddPicture(BakedAssets& assets, const std::string& name, const Sprite::Measures& measures, const Bitmap& pixels);
