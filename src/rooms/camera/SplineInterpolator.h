#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/world/Component.h"

NAMED_ENUM(eWrapMode, ONCE, LOOP);
enum class eEndPointsMode { AUTO, AUTOCLOSED, EXPLICIT };

/// Flies its object along a smooth path through timed poses. Using it out of order throws `std::logic_error`.
class SplineInterpolator : public Component {
public:
    /// Forgets the path; a new one is then built with `AddPoint`, and flown with `StartInterpolation`.
    void Reset();
    /// `easeInOut` shapes the way from this point to the next; see `SplineMathUtils::Ease`.
    void AddPoint(Vec3 pos, Quat quat, float timeInSeconds, Vec2 easeInOut);
    /// Leads the path back to its first point, which it reaches at that time.
    void SetAutoCloseMode(float joiningPointTime);
    void StartInterpolation(Callback endCallback, bool withRotations, eWrapMode mode);

    /// Where a path that has been started is at that time.
    Vec3 GetHermiteAtTime(float timeParam) const;
    bool IsRunning() const { return state == State::Once || state == State::Loop; }

    Event<> CameraPositionChanged;

private:
    enum class State { Reset, Once, Loop, Stopped };

    struct SplineNode {
        Vec3 point;
        Quat rot;
        float time;
        Vec2 easeIO;
    };

    void OnFrame() override;
    void RequireReset(const char* complaint) const;
    void RequireTwoNodes() const;
    void PrepareNodes();
    void Finish();

    /// The outermost nodes only shape the tangents; the flight runs from the second to this one.
    int LastRealNode() const { return static_cast<int>(nodes.size()) - 2; }
    float EasedShare(int segment, float time) const;
    Vec3 GetHermite(int segment, float s) const;
    Quat GetSquad(int segment, float s) const;

    eEndPointsMode endPointsMode = eEndPointsMode::AUTO;
    std::vector<SplineNode> nodes;
    State state = State::Reset;
    bool rotations = false;
    Callback onEndCallback;
    float currentTime = 0;
    /// The first node of the segment that is being flown.
    int currentIdx = 1;
};
