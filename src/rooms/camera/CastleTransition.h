#pragma once

#include "rooms/camera/SplineController.h"

/// Flies a camera up to the castle, and then lights a window.
class CastleTransition : public Component {
public:
    static void Describe(TypeBuilder<CastleTransition>& type);

private:
    void OnStart() override;
    Routine ShowLight();

    float showCastleLightDelay = 5;
    Ref<SceneObject> unlitWindow;
    Ref<SceneObject> litWindow;
    Ref<SplineController> splineController;
};
