#pragma once

#include "engine/world/Component.h"

/// Flies at a steady speed and steers towards a point, with its up axis ahead.
class SeekBehaviour : public Component {
public:
    static void Describe(TypeBuilder<SeekBehaviour>& type);

    void OnStart() override;
    void OnFrame() override;
    virtual void ChangeTarget() {}
    /// The way that it sets out.
    virtual Vec3 GetForwardDirection() const { return Object().Forward(); }

    float moveSpeed = 20;
    float maxSteerForce = 20;
    float mass = 1;
    float steerSmoothnessAmount = 15;
    Vec3 targetPosition{0};
    Vec3 currentVelocity{0};
};
