#pragma once

#include "engine/world/Component.h"

/// Puts the canvas beside it on the camera of the interface.
class SetUICamera : public Component {
private:
    void OnStart() override;
};
