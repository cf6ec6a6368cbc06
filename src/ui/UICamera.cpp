/*
 * Carries points between cameras by way of the screen: one camera projects the point, the other
 * unprojects it. The static camera, set on waking, is shared by all the conversions that involve
 * the interface.
 */
#include "ui/UICamera.h"

#include "engine/Engine.h"

REGISTER_TYPE(UICamera, Component);

Vec3 UICamera::TranslateGameToUICameraPoint(const ::Camera& gameCamera, Vec3 point) {
    const Vec3 screenPoint = gameCamera.WorldToScreen(point);
    return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

Vec3 UICamera::TranslateUICameraToWorldPoint(Vec3 point, float zDepth) {
    const Vec2 screenPoint = TranslateCameraUIToScreenPoint(point);
    return ::Camera::Main()->ScreenToWorld(Vec3(screenPoint, zDepth));
}

Vec3 UICamera::TranslateWorldToUICameraPoint(const Widget& rect, Vec3 point) {
    return TranslateScreenToCameraUIPoint(rect, ::Camera::Main()->WorldToScreen(point));
}

Vec3 UICamera::TranslateScreenToCameraUIPoint(const Widget& rect, Vec2 screenPoint) {
    if (!camera) return rect.ScreenToWorld(screenPoint);
    const Ray ray = camera->RayThroughScreen(screenPoint);
    const Vec3 normal = rect.Object().Forward();
    const float approach = glm::dot(ray.direction, normal);
    if (Approximately(approach, 0)) return Vec3(0);
    // Distance along the ray to the widget's plane. With the plane 100 ahead along its normal and
    // an approach of 0.8, it is 100 / 0.8 = 125. A normal facing the other way flips both signs
    // and changes nothing.
    const float distance = glm::dot(rect.Object().Position() - ray.origin, normal) / approach;
    return distance < 0 ? Vec3(0) : ray.PointAt(distance);
}

Vec3 UICamera::TranslateCameraUIToScreenPoint(Vec3 point) {
    const Vec2 screenPoint = camera ? camera->WorldToScreen(point) : point;
    return {screenPoint, 0};
}
