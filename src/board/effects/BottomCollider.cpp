/*
 * Moves its object to the bottom of the camera's view at the end of the frame, after waking and
 * after each change of orientation.
 */
#include "board/effects/BottomCollider.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

REGISTER_TYPE(BottomCollider, Component);

void BottomCollider::Describe(TypeBuilder<BottomCollider>& type) {
    type.Field("renderCamera", &BottomCollider::renderCamera);
}

void BottomCollider::OnWake() {
    instance = this;
    StartRoutine(UpdatePos());
}

Routine BottomCollider::UpdatePos() {
    const Vec3 bottomOfView{0, 0.002f, 0};
    constexpr float halfThickness = 0.5f;
    // By then the scene's cameras have been placed.
    co_await EndOfFrame{};
    // With the edge at y = -5 this gives -5.5, so a body one unit thick has its top on the edge.
    posY = renderCamera->ViewportToWorld(bottomOfView).y - halfThickness;
    const Vec3 position = Object().Position();
    Object().SetPosition({position.x, posY, position.z});
}
