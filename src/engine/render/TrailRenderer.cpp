/*
 * Records the object's position and time at the front of `marks` each late frame, drops expired
 * ones from the back, and draws the rest as a band.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(TrailRenderer, BandRenderer);

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) { type.Field("seconds", &TrailRenderer::seconds); }

TrailRenderer::TrailRenderer() { widthAlong = {{0, 1}, {1, 0}}; }

void TrailRenderer::OnLateFrame() {
    const Vec3 position = Object().Position();
    // While the object rests, its front mark is replaced with a fresh time, so no duplicates pile
    // up and the older marks still expire.
    if (!marks.empty() && Approximately(marks.front().position, position)) marks.pop_front();
    marks.push_front({position, Time::Now()});
    while (marks.size() > 1 && Time::Now() - marks.back().time > seconds) marks.pop_back();
}

void TrailRenderer::Draw(DrawList& list) {
    std::vector<Vec3> path;
    for (const Mark& mark : marks) path.push_back(mark.position);
    DrawBand(list, path);
}
