/*
 * Splits a row of pivots into a reached ribbon and a ribbon ahead that share the pivot where they
 * meet, and can animate the newest step by sliding that join. InitLineAnimation redraws the path
 * and sets the join back one pivot, DoLineAnimation starts the clock, and OnFrame moves the join
 * until the duration is over. hasStepToTake carries the outcome of the first call to the second; a
 * redraw clears it and so cancels a pending or running step.
 */
#include "core/visual/ribbons/PathDrawer.h"

#include "core/visual/ribbons/AlphaListener.h"
#include "engine/Engine.h"

REGISTER_TYPE(PathDrawer, Component);

void PathDrawer::Describe(TypeBuilder<PathDrawer>& type) {
    type.Field("alphaOn", &PathDrawer::alphaOn)
        .Field("materialOn", &PathDrawer::materialOn)
        .Field("lineWidthOn", &PathDrawer::lineWidthOn)
        .Field("alphaOff", &PathDrawer::alphaOff)
        .Field("materialOff", &PathDrawer::materialOff)
        .Field("lineWidthOff", &PathDrawer::lineWidthOff)
        .Field("duration", &PathDrawer::duration)
        .Field("pivots", &PathDrawer::pivots)
        .Field("onAnimFinished", &PathDrawer::onAnimFinished);
}

void PathDrawer::DrawPath(int lastLevel, bool forceRedraw) {
    constexpr float behindPivots = 0.0125f;
    // Once the path is drawn, a new lastLevel has no effect unless the redraw is forced.
    if (lineRendererOn && !forceRedraw) return;
    if (lineRendererOn) lineRendererOn->Object().Destroy();
    if (lineRendererOff) lineRendererOff->Object().Destroy();
    hasStepToTake = animate = false;
    lineRendererOn = CreateLine(true);
    lineRendererOff = CreateLine(false);

    int number = 0;
    for (const Ref<SceneObject>& pivot : Pivots()) {
        const Vec3 point = pivot->Position() + pivot->Forward() * behindPivots;
        ++number;
        // With five pivots and lastLevel 3, the first ribbon gets pivots 1 to 3 and the second
        // gets 3 to 5.
        if (number <= lastLevel) lineRendererOn->AddPoint(point, -pivot->Forward());
        if (number >= lastLevel) lineRendererOff->AddPoint(point, -pivot->Forward());
    }
    const Vec3 place(Vec2(lineRendererOn->Object().LocalPosition()), 0);
    for (const Ref<CustomLineRender2>& line : {lineRendererOn, lineRendererOff}) {
        line->UpdateMesh();
        line->Object().SetLocalPosition(place);
    }
}

Ref<CustomLineRender2> PathDrawer::CreateLine(bool on) const {
    const Ref<SceneObject> object = SceneObject::Create(on ? "PathOn" : "PathOff");
    if (const Ref<SceneObject>& parent = Object().Parent()) {
        object->SetLayer(parent->Layer());
        // The ribbon becomes a sibling of this object, not a child, because Pivots() may take the
        // children for pivots.
        object->SetParent(parent);
        object->SetPosition(parent->Position());
    }
    const Ref<CustomLineRender2> line = object->AddComponent<CustomLineRender2>();
    object->AddComponent<LinkerLineAlphaListener>()->mCustomLineRender = line;
    if (on) {
        line->Init(materialOn, lineWidthOn, alphaOn);
    } else {
        line->Init(materialOff, lineWidthOff, alphaOff);
    }
    return line;
}

void PathDrawer::InitLineAnimation(int lastLevel) {
    DrawPath(lastLevel, true);
    const int reached = lineRendererOn->GetNVertices();
    hasStepToTake = reached >= 2 && lineRendererOff->GetNVertices() >= 1;
    if (!hasStepToTake) return;
    posA = lineRendererOn->GetVertex(reached - 2);
    posB = lineRendererOn->GetVertex(reached - 1);
    // For lastLevel 3 of 5, the ribbon ahead becomes 3, 3, 4, 5. The doubled point is the one that
    // travels from pivot 2 to pivot 3, while the rest stays put.
    lineRendererOff->AddPoint(lineRendererOff->GetVertex(0), lineRendererOff->GetNormal(0), 0);
    MoveJoin(posA);
}

void PathDrawer::DoLineAnimation() {
    // Without a step to take, nothing moves and onAnimFinished is not raised.
    animate = hasStepToTake;
    startTime = Time::Now();
}

void PathDrawer::OnFrame() {
    if (!animate) return;
    const auto elapsed = static_cast<float>(Time::Now() - startTime);
    // The strict comparison sends a duration of 0 straight to the end, so there is no division by
    // it.
    if (elapsed < duration) return MoveJoin(Lerp(posA, posB, elapsed / duration));
    // The flags are cleared before the event, so a handler can prepare and start the next step.
    hasStepToTake = animate = false;
    lineRendererOff->RemovePoint(0);
    lineRendererOff->UpdateMesh();
    onAnimFinished.Raise();
}

std::vector<Ref<SceneObject>> PathDrawer::Pivots() const {
    if (!pivots.empty()) return pivots;
    std::vector<Ref<SceneObject>> children = Object().Children();
    // Numeric order puts "10" after "9". Names that are not numbers count as 0 and keep their
    // child order among themselves.
    std::ranges::stable_sort(children, {},
                             [](const auto& child) { return Strings::ParseInt(child->Name()).value_or(0); });
    return children;
}

// Both ribbons need at least one point here, which InitLineAnimation checks before it allows a
// step.
void PathDrawer::MoveJoin(Vec3 pos) {
    const int last = lineRendererOn->GetNVertices() - 1;
    lineRendererOn->ChangePoint(pos, lineRendererOn->GetNormal(last), last);
    lineRendererOff->ChangePoint(pos, lineRendererOff->GetNormal(0), 0);
    lineRendererOn->UpdateMesh();
    lineRendererOff->UpdateMesh();
}
