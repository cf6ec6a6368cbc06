#pragma once

#include "engine/base/NamedEnum.h"

/// The shape of a motion over its time: `In` starts slowly, `Out` ends slowly.
/// `Step` holds the start value and jumps at the very end.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo,
           OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic, InBounce, OutBounce, InOutBounce, Step);

/// How much of the way is done at `progress` (clamped to 0..1); exactly 0 and 1 at the ends.
float ApplyEase(Ease ease, float progress);
