#pragma once

#include "engine/world/Component.h"

class Camera;

/// Marks the bottom edge of the screen in the world, for fragments to land on.
class BottomCollider : public Component {
public:
    static void Describe(TypeBuilder<BottomCollider>& type);
    static Ref<BottomCollider> Instance() { return instance; }

    float PosY() const { return posY; }
    void OrientationChanged() { StartRoutine(UpdatePos()); }

private:
    void OnWake() override;
    Routine UpdatePos();

    static inline Ref<BottomCollider> instance;
    Ref<Camera> renderCamera;
    float posY = 0;
};
