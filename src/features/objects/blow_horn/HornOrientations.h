#pragma once

#include "engine/base/NamedEnum.h"

/// Where a horn's attach cell lies in its L of three cells, then the way it blows: `TopRight` stands on its attach
/// cell, bends down through the cell below and blows right from the cell below and to the right.
NAMED_ENUM(HornOrientations, TopRight, TopLeft, RightBottom, RightTop, BottomLeft, BottomRight, LeftTop, LeftBottom,
           Count);
