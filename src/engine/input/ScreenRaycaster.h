#pragma once

#include "engine/world/Component.h"

class Camera;

/// Finds the collider under a point of the screen, for the recognisers on its object.
class ScreenRaycaster : public Component {
public:
    static void Describe(TypeBuilder<ScreenRaycaster>& type);

    Ref<SceneObject> Pick(Vec2 screenPoint) const;

    Ref<Camera> camera;  ///< Empty is the main camera.
    LayerMask ignoreLayerMask;
};
