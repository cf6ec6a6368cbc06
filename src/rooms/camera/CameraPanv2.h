#pragma once

#include "rooms/camera/TouchSpots.h"
#include "rooms/camera/ZoomOnPoint.h"

/// Lets one finger slide the zoomed camera about, inside a box that grows with the zoom.
class CameraPanv2 : public Component {
public:
    static void Describe(TypeBuilder<CameraPanv2>& type);

    bool IsDragging() const { return touchSpots.IsDragging(); }
    /// A finger has come too far to be a tap or a long press.
    bool IsPanning() const { return touchSpots.IsPanning(); }
    /// Measures the box from what lies behind the four edges of the screen.
    void CaptureExtents();

private:
    void OnWake() override;
    /// By now the room has woken all its colliders.
    void OnStart() override { CaptureExtents(); }
    void OnFrame() override;

    Vec3 FindLimit(glm::ivec2 screenPoint, std::string_view side) const;
    void CheckForPanningAndDragging(TouchSpot& spot) const;
    void Pan(Vec2 pixels);
    void SpringBack();
    /// At `factor` 1 the box is the unzoomed camera's place alone, and at 0 it is the whole box.
    Vec3 ClampToBox(Vec3 position, float factor) const;

    /// World units for a pixel, across and up.
    float mouseSensitivity = 0.01f;
    float pitchSensitivity = 0.01f;
    /// The least share of that speed which is left at full zoom.
    float zoomScaleCap = 0.3f;
    float elasticBoundary = 0.05f;
    float elasticSnapSpeed = 10;
    float dragLength = 1;
    float panThreshold = 100;

    Ref<ZoomOnPoint> zoomer;
    TouchSpots touchSpots;
    Vec3 originalPosition{0};
    Vec3 minBoundary{0};
    Vec3 maxBoundary{0};
};
