#pragma once

#include "engine/render/Camera.h"

/// Parks its object and a container beyond the right edge of the screen until they are called in.
class SlideInAnimation : public Component {
public:
    static void Describe(TypeBuilder<SlideInAnimation>& type);
    static Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }

    /// Puts both back at once.
    void SlideIn();
    /// The camera that sees it where it is parked.
    const Ref<Camera>& MyCamera() const { return myCamera; }

private:
    void OnStart() override;
    void Park(SceneObject& parked, const Camera& camera) const;

    Ref<SceneObject> targetContainerLandscape;
    Ref<Camera> myCamera;
    Ref<Camera> landscapeCamera;
    /// Pixels from the left, of a screen whose longer side has 1024.
    int startPos = 2000;

    Vec3 initLocalPos{0};
    Vec3 landscapeLocalPos{0};
};
