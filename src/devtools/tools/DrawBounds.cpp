/*
 * Works out the twelve edges of a box from the object's box collider, once per frame while drawing
 * is switched on. OnFrame has CalcPositons fill the eight corner fields, then pairs them into
 * edges that Edges() returns. Nothing is rendered here.
 */
#include "devtools/tools/DrawBounds.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

REGISTER_TYPE(DrawBounds, Component);

void DrawBounds::Describe(TypeBuilder<DrawBounds>& type) {
    type.Field("color", &DrawBounds::color).Field("shouldDrawBounds", &DrawBounds::shouldDrawBounds);
}

void DrawBounds::SetShouldDraw(bool draw) {
    shouldDrawBounds = draw;
    Log::Info("{}", draw ? "Showing bounds!" : "Hiding bounds!");
}

void DrawBounds::OnFrame() {
    // While switched off, the edges are not cleared, so Edges() goes on returning the last box.
    if (!shouldDrawBounds) return;
    CalcPositons();
    // Each face is a closed loop of four edges, and the last four join each front corner to the
    // back corner of the same name. Code that reads Edges() by index depends on this order.
    edges = {{{v3FrontTopLeft, v3FrontTopRight},
              {v3FrontTopRight, v3FrontBottomRight},
              {v3FrontBottomRight, v3FrontBottomLeft},
              {v3FrontBottomLeft, v3FrontTopLeft},
              {v3BackTopLeft, v3BackTopRight},
              {v3BackTopRight, v3BackBottomRight},
              {v3BackBottomRight, v3BackBottomLeft},
              {v3BackBottomLeft, v3BackTopLeft},
              {v3FrontTopLeft, v3BackTopLeft},
              {v3FrontTopRight, v3BackTopRight},
              {v3FrontBottomRight, v3BackBottomRight},
              {v3FrontBottomLeft, v3BackBottomLeft}}};
}

void DrawBounds::CalcPositons() {
    const Ref<BoxCollider> box = GetComponent<BoxCollider>();
    // Without a collider the corners stay as they were, and the error is logged again on each
    // frame that drawing is on.
    if (!box) {
        Log::Error("!!!! Couldn't calc bounds!");
        return;
    }
    const Vec3 s = box->WorldBounds().size;
    const Vec3 c = Object().Position() + s / 2.0f;
    const auto corner = [&](float x, float y, float z) { return Object().TransformPoint({x, y, z}); };
    const float front = c.z - s.z, back = c.z + s.z, top = c.y + s.y, bottom = c.y - s.y;
    const float left = c.x - s.x, right = c.x + s.x;
    v3FrontTopLeft = corner(left, top, front);
    v3FrontTopRight = corner(right, top, front);
    v3FrontBottomLeft = corner(left, bottom, front);
    v3FrontBottomRight = corner(right, bottom, front);
    v3BackTopLeft = corner(left, top, back);
    v3BackTopRight = corner(right, top, back);
    v3BackBottomLeft = corner(left, bottom, back);
    v3BackBottomRight = corner(right, bottom, back);
}
