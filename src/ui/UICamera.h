#pragma once

#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"

/// Marks the camera of the interface, and carries points between it, the other cameras and the screen.
/// Without one, the interface is an overlay, whose world points are screen points.
class UICamera : public Component {
public:
    /// That of the one which woke last.
    static Ref<::Camera> Camera() { return camera; }

    /// From the world of the board's camera.
    static Vec3 TranslateGameToUICameraPoint(const ::Camera& gameCamera, Vec3 point);
    /// Into the world of the main camera, `zDepth` in front of it.
    static Vec3 TranslateUICameraToWorldPoint(Vec3 point, float zDepth);
    /// From the world of the main camera onto the widget's plane.
    static Vec3 TranslateWorldToUICameraPoint(const Widget& rect, Vec3 point);
    /// Onto the widget's plane; zero when the camera does not face it.
    static Vec3 TranslateScreenToCameraUIPoint(const Widget& rect, Vec2 screenPoint);
    static Vec3 TranslateCameraUIToScreenPoint(Vec3 point);

private:
    void OnWake() override { camera = GetComponent<::Camera>(); }

    static inline Ref<::Camera> camera;
};
