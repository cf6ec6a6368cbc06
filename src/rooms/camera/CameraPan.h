#pragma once

#include "engine/world/Component.h"
#include "rooms/camera/TouchSpots.h"

/// A simpler pan than `CameraPanv2`: it moves its own object between four markers, zoomed or not.
class CameraPan : public Component {
public:
    static void Describe(TypeBuilder<CameraPan>& type);

    bool IsDragging() const { return touchSpots.IsDragging(); }
    void OnPinch();

    // A marker that is not set is looked for by its name.
    const Ref<SceneObject>& LeftLimit() { return Marker(leftLimit, "LeftLimit"); }
    const Ref<SceneObject>& RightLimit() { return Marker(rightLimit, "RightLimit"); }
    const Ref<SceneObject>& UpperLimit() { return Marker(upperLimit, "UpperLimit"); }
    const Ref<SceneObject>& LowerLimit() { return Marker(lowerLimit, "LowerLimit"); }
    float InitialFOV() const { return initialFOV; }

private:
    static const Ref<SceneObject>& Marker(Ref<SceneObject>& marker, std::string_view name);

    void OnStart() override;
    void OnFrame() override;
    void CheckForDragging(TouchSpot& spot) const;
    void Pan(Vec2 pixels);

    float mouseSensitivity = 1;
    float pitchSensitivity = 1;
    Ref<SceneObject> leftLimit;
    Ref<SceneObject> rightLimit;
    Ref<SceneObject> upperLimit;
    Ref<SceneObject> lowerLimit;
    float dragLength = 1;
    /// How far the limits widen for each degree of zoom.
    float FOVScale = 0.2f;

    TouchSpots touchSpots;
    float initialFOV = 0;
};
