#pragma once

#include "engine/world/SceneObject.h"

/// Sends "OnMouseUpAsButton" to the nearest object that has such a method and a collider under the tap.
class ColliderTaps {
public:
    void Step();

private:
    Ref<SceneObject> pressed;
};
