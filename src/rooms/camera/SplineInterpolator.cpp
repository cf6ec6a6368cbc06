/*
 * Flies an object through timed nodes, with a cubic curve for the position and a squad for the
 * rotation. The order is `Reset`, `AddPoint`, perhaps `SetAutoCloseMode`, then
 * `StartInterpolation`, and a further path needs another `Reset`. Each segment reads one node
 * before and one after it, so the list is padded at both ends before the flight. `OnFrame` moves
 * the time on and places the object; a single flight ends in `Finish`, which hands the camera back
 * to zoom and pan, while a loop never gets there.
 */
#include "rooms/camera/SplineInterpolator.h"

#include "engine/Engine.h"
#include "rooms/camera/CameraPanv2.h"
#include "rooms/camera/SplineMathUtils.h"

REGISTER_TYPE(SplineInterpolator, Component);

void SplineInterpolator::Reset() {
    nodes.clear();
    state = State::Reset;
    currentTime = 0;
    currentIdx = 1;
    rotations = false;
    endPointsMode = eEndPointsMode::AUTO;
}

void SplineInterpolator::AddPoint(Vec3 pos, Quat quat, float timeInSeconds, Vec2 easeInOut) {
    RequireReset("Cannot add points after start");
    nodes.push_back({pos, quat, timeInSeconds, easeInOut});
}

void SplineInterpolator::SetAutoCloseMode(float joiningPointTime) {
    RequireReset("Cannot change mode after start");
    RequireTwoNodes();
    endPointsMode = eEndPointsMode::AUTOCLOSED;

    // The two helper nodes give the joint the same direction on leaving and on arriving, so the
    // loop has no corner there. With the start at (0, 0), the second point at (4, 0) and the last
    // at (0, 2), `before` is (0, 4) and `after` is (2, 0); the tangents become (2, -2) and (1,
    // -1), parallel and each scaled to its own segment.
    const Vec3 start = nodes.front().point;
    const Vec3 toSecond = nodes[1].point - start;
    const Vec3 toLast = nodes.back().point - start;
    SplineNode closing = nodes.front();
    closing.time = joiningPointTime;
    SplineNode before = nodes.front();
    before.point = start + Normalized(toLast) * glm::length(toSecond);
    SplineNode after = closing;
    after.point = start + Normalized(toSecond) * glm::length(toLast);

    nodes.insert(nodes.begin(), before);
    nodes.insert(nodes.end(), {closing, after});
}

void SplineInterpolator::StartInterpolation(Callback endCallback, bool withRotations, eWrapMode mode) {
    RequireReset("First reset, add points and then call here");
    RequireTwoNodes();
    state = mode == eWrapMode::ONCE ? State::Once : State::Loop;
    rotations = withRotations;
    onEndCallback = std::move(endCallback);
    PrepareNodes();
}

void SplineInterpolator::RequireReset(const char* complaint) const {
    if (state != State::Reset) throw std::logic_error(complaint);
}

void SplineInterpolator::RequireTwoNodes() const {
    if (nodes.size() < 2) throw std::logic_error("Invalid number of points");
}

void SplineInterpolator::PrepareNodes() {
    // A rotation and its negative are the same; the one nearer to its neighbour turns the short way.
    for (std::size_t i = 1; rotations && i < nodes.size(); ++i) {
        // Goes from front to back, because each sign is chosen against a neighbour that has
        // already been settled.
        if (glm::dot(nodes[i].rot, nodes[i - 1].rot) < 0) nodes[i].rot = -nodes[i].rot;
    }
    if (endPointsMode != eEndPointsMode::AUTO) return;
    // Doubling the end points gives the outer segments their missing neighbours: three points
    // become five nodes, and the flight runs from index 1 to 3. A closed path already has its
    // padding.
    nodes.insert(nodes.begin(), nodes.front());
    nodes.push_back(nodes.back());
}

void SplineInterpolator::OnFrame() {
    if (!IsRunning()) return;
    currentTime += Time::Delta();
    if (currentTime >= nodes[LastRealNode()].time) {
        if (state == State::Once) return Finish();
        currentIdx = 1;
        // The time beyond the end is dropped, so every round begins exactly at the first node.
        currentTime = 0;
    }
    while (currentIdx + 1 < LastRealNode() && currentTime >= nodes[currentIdx + 1].time) ++currentIdx;

    // The loop above may pass several nodes in one slow frame, but stops at the last segment, so
    // that the node two further on still exists.
    const float s = EasedShare(currentIdx, currentTime);
    // `Ease` gives no number for a share that rounds up to 1 when `k2` is 1. Such a frame keeps
    // the pose it had.
    if (std::isnan(s)) return;
    Object().SetPosition(GetHermite(currentIdx, s));
    if (rotations) Object().SetRotation(GetSquad(currentIdx, s));
    CameraPositionChanged.Raise();
}

void SplineInterpolator::Finish() {
    state = State::Stopped;
    // The last frame seldom falls on the exact end time, so the final pose is set outright.
    Object().SetPosition(nodes[LastRealNode()].point);
    if (rotations) Object().SetRotation(nodes[LastRealNode()].rot);
    // The member is emptied before the call, so a callback that starts another flight does not
    // lose the new callback it sets.
    if (const Callback callback = std::exchange(onEndCallback, {})) callback();
    CameraPositionChanged.Raise();

    if (const Ref<ZoomOnPoint> zoomer = GetComponent<ZoomOnPoint>()) {
        Log::Info("Telling ZOOMER that we're DONE changing views.");
        zoomer->isChangingViews = false;
        // This and `CaptureExtents` measure from where the camera now is, so both must come after
        // the final pose is set.
        zoomer->InitViewAngle();
    }
    if (const Ref<CameraPanv2> panner = GetComponent<CameraPanv2>()) panner->CaptureExtents();
}

Vec3 SplineInterpolator::GetHermiteAtTime(float timeParam) const {
    if (state == State::Reset) throw std::logic_error("The path has not been started");
    // Also keeps the search below from running past the last node.
    if (timeParam >= nodes[LastRealNode()].time) return nodes[LastRealNode()].point;
    int segment = 1;
    while (nodes[segment + 1].time <= timeParam) ++segment;
    return GetHermite(segment, EasedShare(segment, timeParam));
}

float SplineInterpolator::EasedShare(int segment, float time) const {
    const SplineNode& from = nodes[segment];
    // For a segment from 2.5 to 5 seconds, a time of 3 gives 0.2 before easing.
    const float share = (time - from.time) / (nodes[segment + 1].time - from.time);
    return SplineMathUtils::Ease(share, from.easeIO.x, from.easeIO.y);
}

Vec3 SplineInterpolator::GetHermite(int segment, float s) const {
    const Vec3 from = nodes[segment].point;
    const Vec3 to = nodes[segment + 1].point;
    // Each tangent is half the way between the neighbours on either side, so two segments that
    // meet share it and the path has no kink. Halfway along, the four weights below are 0.5, 0.5,
    // 0.125 and -0.125.
    const Vec3 fromTangent = 0.5f * (to - nodes[segment - 1].point);
    const Vec3 toTangent = 0.5f * (nodes[segment + 2].point - from);
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from + (3 * s2 - 2 * s3) * to + (s3 - 2 * s2 + s) * fromTangent +
           (s3 - s2) * toTangent;
}

Quat SplineInterpolator::GetSquad(int segment, float s) const {
    const Quat from = nodes[segment].rot;
    const Quat to = nodes[segment + 1].rot;
    const Quat fromControl = SplineMathUtils::GetSquadIntermediate(nodes[segment - 1].rot, from, to);
    const Quat toControl = SplineMathUtils::GetSquadIntermediate(from, to, nodes[segment + 2].rot);
    return SplineMathUtils::GetQuatSquad(s, from, to, fromControl, toControl);
}
