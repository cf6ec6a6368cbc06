/*
 * Turns the points from object space into world space on each draw and hands the path to the band
 * drawing it inherits.
 */
#include "engine/render/LineRenderer.h"

#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(LineRenderer, BandRenderer);

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) { type.Field("points", &LineRenderer::points); }

void LineRenderer::Draw(DrawList& list) {
    std::vector<Vec3> path;
    for (const Vec3& point : points) path.push_back(Object().TransformPoint(point));
    DrawBand(list, path);
}
