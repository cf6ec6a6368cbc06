#pragma once

#include "engine/world/Component.h"

/// The two cameras of the level that show the great Grumbolt and its effects, off until a snowfall comes.
class GrumboltCameras : public Component {
public:
    static void Describe(TypeBuilder<GrumboltCameras>& type);
    static Ref<GrumboltCameras> Instance() { return instance; }

    Ref<SceneObject> characterCamera;
    Ref<SceneObject> effectCamera;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static inline Ref<GrumboltCameras> instance;
};
