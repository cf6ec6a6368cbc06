#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "engine/tween/Keyframes.h"

/// A band that faces the camera, with its material's picture stretched along it, or else a soft glow.
class BandRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<BandRenderer>& type);

    float width = 0.2f;
    /// From the first point, or the head, to the other end.
    Curve widthAlong;
    Gradient colorAlong;

protected:
    /// Through points in world space.
    void DrawBand(DrawList& list, std::span<const Vec3> path) const;
};
