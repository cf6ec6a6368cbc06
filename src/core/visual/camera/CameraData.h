#pragma once

#include "engine/world/Component.h"

/// The pan and zoom settings of a free camera, and what the player's input asks of it.
class CameraData : public Component {
public:
    static void Describe(TypeBuilder<CameraData>& type);

    float XDistance() const { return std::cos(rotation * degreesToRadians) * YDistance(); }
    float YDistance() const { return zoom * stdDistance; }
    float ZDistance() const { return std::sin(rotation * degreesToRadians) * YDistance(); }

    /// The target is the camera's parent, which is made if there is none.
    void StoreTarget();
    bool ShouldMoveLeft() const;
    bool ShouldMoveRight() const;
    bool ShouldMoveBack() const;
    bool ShouldMoveForward() const;
    bool ShouldRotateLeft() const;
    bool ShouldRotateRight() const;
    /// One unit above the ground that lies under or over the target. Throws when there is none.
    float GetGroundHeight() const;

    Ref<SceneObject> target;
    Vec3 startPosition{0, 1, 0};
    float zoom = 1;
    float stdDistance = 40;
    float minZoom = 2;
    float maxZoom = 0.75f;
    float rotation = -90;
    float panBuffer = 0.1f;  ///< The share of the screen, at each edge, in which the pointer pans.
    int panDistance = 5;
    float panSpeed = 5;
    float heightRayLength = 100;

private:
    void OnStart() override;

    float panBufferLeft = 0;
    float panBufferRight = 0;
    float panBufferBottom = 0;
    float panBufferTop = 0;
};
