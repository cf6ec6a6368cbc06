#pragma once

#include "engine/world/Component.h"

/// Sizes the camera beside it so that the screen's shorter side spans two world units.
class ShortSideOrthoCamera : public Component {
public:
    void HandleOnOrientationChanged();

private:
    void OnStart() override { HandleOnOrientationChanged(); }
};
