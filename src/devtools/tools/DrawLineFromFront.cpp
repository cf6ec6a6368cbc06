/*
 * Recomputes a line each frame from the position of the object's box collider, running
 * LineDistance times its forward vector backwards; without a collider the last line stays.
 */
#include "devtools/tools/DrawLineFromFront.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

REGISTER_TYPE(DrawLineFromFront, Component);

void DrawLineFromFront::Describe(TypeBuilder<DrawLineFromFront>& type) {
    type.Field("LineDistance", &DrawLineFromFront::LineDistance);
}

void DrawLineFromFront::OnFrame() {
    const Ref<BoxCollider> box = GetComponent<BoxCollider>();
    if (!box) return;
    const Vec3 from = box->Object().Position();
    line = {from, from - box->Object().Forward() * LineDistance};
}
