#pragma once

#include "engine/world/Component.h"

/// The carrot's look, and the effects of its collection.
class FrimblesCarrotRenderer : public Component {
public:
    static void Describe(TypeBuilder<FrimblesCarrotRenderer>& type);

    void DestroyEffect();
    /// Flies a copy of the carrot to the point, and calls back as it arrives; at once without one.
    void CreateTargetEffect(Vec3 targetPosition, Callback finished);

    Ref<SceneObject> destroyEffect;
    Ref<SceneObject> targetEffect;
};
