#pragma once

#include "engine/world/Component.h"

/// The area around a sun that grows to take in the tiles that its explosion destroys, and the timing of the explosion
/// and of the fade.
class SunTileDestroyEffect : public Component {
public:
    static void Describe(TypeBuilder<SunTileDestroyEffect>& type);

    void StartColliderScaleEfect() { StartRoutine(ColliderScaler()); }
    void StartFade() { StartRoutine(FadeWait()); }

    /// The area's final extent on the two board axes.
    float scaleTarget = 0;
    float animationTime = 0.3f;

protected:
    void OnWake() override;

private:
    Routine ColliderScaler();
    Routine FadeWait();

    Ref<SceneObject> cachedTransform;
};
