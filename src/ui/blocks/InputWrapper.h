#pragma once

#include <map>

#include "engine/world/Component.h"

class Camera;

/// Turns the frame's touches into taps and quick horizontal swipes, and finds the collider under a screen point.
class InputWrapper : public Tracked {
public:
    /// The length of the picking ray, in world units.
    static constexpr float RAYCAST_DISTANCE = 4096;
    /// A swipe ends less than this many seconds after its touch began.
    static constexpr float SWIPE_MAX_TIME = 1;
    /// The least horizontal travel of a swipe, as a share of the screen's width.
    static constexpr float SWIPE_MIN_SCREEN = 0.2f;

    static Ref<InputWrapper> Instance();

    /// The object's collider.
    virtual Ref<Component> GetInputComponent(const SceneObject& object);
    virtual void SetEnabled(const Ref<Component>& component, bool enabled);

    /// The collider first hit by a ray through the screen point, among the layers that the camera sees.
    Ref<Component> GetInputComponent(const Camera& camera, Vec2 screenPosition);
    /// Raises the events of this frame's touches, in their order.
    void CheckInput();

    Event<Vec2> OnTapBegan;
    Event<Vec2> OnTapEnded;
    /// With where the swipe began and where it ended.
    Event<Vec2, Vec2> OnSwipeLeftRight;
    Event<Vec2, Vec2> OnSwipeRightLeft;

private:
    /// When each finger came down.
    std::map<int, double> beginTimes;
};
