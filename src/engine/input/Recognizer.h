#pragma once

#include <span>

#include "engine/input/Touch.h"
#include "engine/world/Component.h"

enum class GestureRecognitionState {
    Ready,       ///< waiting for fingers
    Watching,    ///< the fingers are down, but have not made the gesture yet
    InProgress,  ///< the gesture is being made
    Recognized,  ///< it has come to its end
    Failed,
};

/// What a recogniser reports. Positions are the fingers' average, in pixels from the bottom left.
struct Gesture {
    Vec2 TotalMove() const { return position - startPosition; }

    GestureRecognitionState state = GestureRecognitionState::Ready;
    /// This is the gesture's first event.
    bool isStart = false;
    Vec2 startPosition{0};
    Vec2 position{0};
    Vec2 deltaMove{0};
    /// For a pinch: how much further apart the fingers are than a frame ago, in design pixels.
    float delta = 0;
    /// Seconds since the fingers came down, whatever the time scale.
    float elapsed = 0;
    std::vector<Touch> fingers;
    /// What the object's `ScreenRaycaster` finds at the start position, and at the present one.
    Ref<SceneObject> startSelection;
    Ref<SceneObject> selection;
};

/// Watches the touches that no widget took for one kind of gesture. It sees only those that begin while it is enabled.
class Recognizer : public Component {
public:
    static void Describe(TypeBuilder<Recognizer>& type);

    /// Gives every enabled recogniser this frame's touches.
    static void StepAll();

    void OnEnable() override;
    void OnDisable() override;

    /// Raised as the subclass decides, and once more when it answers `Recognized`.
    Event<const Gesture&> OnGesture;
    int requiredFingerCount = 1;
    /// Also sees the touches that began on a widget of its own object or of one below it, as a cover that is wiped
    /// away does; never those that a widget in front of it took.
    bool throughWidgets = false;

protected:
    /// The required number of fingers has just come down; the gesture's positions are set already.
    virtual void OnBegin(Gesture& /*gesture*/, std::span<const Touch> /*touches*/) {}
    /// Every frame after that, with the fingers still down, until it answers `Recognized` or `Failed`.
    virtual GestureRecognitionState OnRecognize(Gesture& gesture, std::span<const Touch> touches) = 0;

    /// Raises `OnGesture` for a gesture in progress.
    void RaiseEvent() { Raise(GestureRecognitionState::InProgress); }
    bool HasRequiredFingers(std::span<const Touch> touches) const { return std::ssize(touches) == requiredFingerCount; }

    static Vec2 AveragePosition(std::span<const Touch> touches);
    static float AverageDistanceFromStart(std::span<const Touch> touches);

    bool acceptsStandIns = false;

private:
    void Step();
    std::vector<Touch> OwnTouches();
    void Begin(const std::vector<Touch>& touches);
    void Continue(const std::vector<Touch>& touches);
    void Raise(GestureRecognitionState state);
    Ref<SceneObject> Pick(Vec2 position) const;

    Gesture current;
    bool hasRaised = false;
    std::vector<int> fingerIds;
};
