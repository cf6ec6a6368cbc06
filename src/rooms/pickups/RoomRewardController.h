#pragma once

#include "engine/world/Component.h"

class ParticleSystem;
class Renderer;
class Rigidbody;

/// A pickup: it bounces on the floor, and flies to the coin counter when it is tapped or has lain long enough.
class RoomRewardController : public Component {
public:
    static void Describe(TypeBuilder<RoomRewardController>& type);

    void SendCoinToMenu();
    void StopMoving();

    int rewardValue = 0;
    // The pickups of one drop fan out from left to right.
    int totalRewardsInCluster = 1;
    int rewardIndexInCluster = 0;

protected:
    /// Moves its value from the ground to the player's balance.
    virtual void GiveRewardToUser() = 0;
    void DestroySelf();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnCollisionEnter(Collider& other) override;
    Routine DismissLater();
    void Launch();
    void Fall();
    void FlyToCounter();

    float maxBounces = 3;
    float autoDismissSeconds = 10;
    /// Per physics step.
    float coinAnimateToHUDSpeed = 0.15f;
    float physicsMagnitude = 2.5f;
    Ref<ParticleSystem> trailVFX;

    Ref<Rigidbody> rigidBody;
    Ref<Renderer> rendererComponent;
    bool hasStopped = false;
    int bounces = 0;
    bool moveToMenu = false;
    Vec3 initialCoinToMenuPosition{0};
    Vec3 initialCoinToMenuScale{1};
    Ref<SceneObject> coinMenuTransform;
};
