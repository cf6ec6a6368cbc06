#pragma once

#include "engine/world/SceneObject.h"

/// Sends "OnMouseUpAsButton" to the object whose collider is tapped, as the main camera sees it.
class ColliderTaps {
public:
    void Step();

private:
    Ref<SceneObject> pressed;
};
