/*
 * Runs a pickup through three states: falling, lying still and flying to the counter. OnStart
 * launches it and starts the timer; each physics step then calls Fall until moveToMenu is set, and
 * FlyToCounter from there on. A tap and the timer both end in SendCoinToMenu, which starts the
 * flight just once. On arrival the subclass pays through GiveRewardToUser and destroys the object.
 * The value and cluster fields must be set before OnStart, since Launch divides by the cluster
 * size.
 */
#include "rooms/pickups/RoomRewardController.h"

#include "config/SceneConstants.h"
#include "config/SonvardEvents.h"
#include "core/visual/effects/AutoDestroyParticleSystem.h"
#include "engine/audio/Sound.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "rooms/pickups/CoinSpawner.h"
#include "ui/UICamera.h"
#include "ui/components/MenuSoftCurrencyIcon.h"

REGISTER_TYPE(RoomRewardController, Component);

namespace {

// Forces, for each unit of the physics magnitude.
constexpr float weight = 20;
constexpr float bouncePerSpeed = 50;

constexpr float degreesPerStep = -2;
constexpr float counterDepth = 10;
constexpr float roomRewardArrivalDistance = 0.1f;
/// The share of the climb by which the flight aims ahead, which bends it into an arc.
constexpr float riseLead = 0.25f;

}  // namespace

void RoomRewardController::Describe(TypeBuilder<RoomRewardController>& type) {
    type.Field("maxBounces", &RoomRewardController::maxBounces);
    type.Field("autoDismissSeconds", &RoomRewardController::autoDismissSeconds);
    type.Field("coinAnimateToHUDSpeed", &RoomRewardController::coinAnimateToHUDSpeed);
    type.Field("physicsMagnitude", &RoomRewardController::physicsMagnitude);
    type.Field("trailVFX", &RoomRewardController::trailVFX);
    type.Method("OnMouseUpAsButton", &RoomRewardController::SendCoinToMenu);
}

void RoomRewardController::SendCoinToMenu() {
    // The timer still runs out after a tap, and a second start would reset the flight's starting
    // point and scale.
    if (moveToMenu) return;
    Sound::Post(GameConstants::SonvardEvents::CoinsPickUp);
    // Has to come before the collider shrinks to nothing, because StopMoving enlarges it to 1.
    if (!hasStopped) StopMoving();
    moveToMenu = true;
    GetComponent<BoxCollider>()->SetSize(Vec3(0));
    trailVFX->Play();
    rigidBody->isKinematic = true;

    if (const auto counter = FindComponent<MenuSoftCurrencyIcon>()) coinMenuTransform = counter->Object();
    initialCoinToMenuPosition = Object().Position();
    initialCoinToMenuScale = Object().LocalScale();
}

void RoomRewardController::StopMoving() {
    using namespace GameConstants::Layers;
    hasStopped = true;
    rigidBody->velocity = Vec3(0);
    rigidBody->freezePosition = true;
    Object().SetLayer(GetLayerNumber(GameLayer::GUIOverlay));
    // Larger than it looks, so that it is easy to tap.
    GetComponent<BoxCollider>()->SetSize(Vec3(1));
}

void RoomRewardController::DestroySelf() {
    // Detached first, so that these effects outlive the object and can play to their end.
    for (const auto& effect : GetComponentsInChildren<AutoDestroyParticleSystem>()) effect->DetatchFromParent();
    // At once, since another physics step may come in the same frame and would pay it again.
    Object().DestroyNow();
}

void RoomRewardController::OnWake() {
    rigidBody = GetComponent<Rigidbody>();
    rendererComponent = GetComponentInChildren<Renderer>();
}

void RoomRewardController::OnStart() {
    Launch();
    StartRoutine(DismissLater());
}

void RoomRewardController::OnFixedStep() {
    if (moveToMenu) {
        FlyToCounter();
    } else {
        Fall();
    }
}

void RoomRewardController::OnCollisionEnter(Collider& other) {
    using namespace GameConstants::Tags;
    if (!Compare(other.Object(), GameTag::Surface)) return;
    // With maxBounces at 3, the first two hits push it up again and the third stops it. The push
    // grows with the speed of the impact.
    if (static_cast<float>(++bounces) < maxBounces) {
        rigidBody->AddForce(Axis::up * glm::length(rigidBody->ImpactVelocity()) * bouncePerSpeed * physicsMagnitude);
    } else if (!hasStopped) {
        StopMoving();
    }
}

Routine RoomRewardController::DismissLater() {
    co_await Seconds{autoDismissSeconds};
    SendCoinToMenu();
}

void RoomRewardController::Launch() {
    const CoinSpawner& spawner = *CoinSpawner::Instance();
    const Bounds& floor = spawner.Floor();
    // Where it starts on the floor, from 0 at the low edge to 1 at the high one, for x and for z.
    const float across = InverseLerp(floor.Min().x, floor.Max().x, Object().Position().x);
    const float back = InverseLerp(floor.Min().z, floor.Max().z, Object().Position().z);

    // Each pickup gets its own strip of the floor's width and a random point in it: index 1 of 4
    // aims between 0.25 and 0.5. Started from the middle, at 0.5, it drifts left by up to 0.25
    // before the multipliers.
    const float lane = static_cast<float>(rewardIndexInCluster) + Random::Value();
    const float aim = lane / static_cast<float>(totalRewardsInCluster);
    const float sideways = spawner.XVelocityMultiplier() * (aim - across);
    const float upwards = Random::Range(1.0f, 2.0f);
    // Scaled by the distance from the front edge, so a pickup that starts there gets no push over
    // it.
    const float towardsPlayer = Random::Range(2.0f, 3.0f) * back;
    rigidBody->velocity = Vec3(sideways, upwards, -towardsPlayer) * physicsMagnitude;
    Object().Rotate({0, 0, Random::Range(0.0f, 360.0f)});
}

void RoomRewardController::Fall() {
    // Applied in every step as its gravity, 20 * 2.5 = 50 at the default magnitude; once stopped,
    // the frozen position holds it against this.
    rigidBody->AddForce(Axis::down * weight * physicsMagnitude);
    if (!hasStopped && rigidBody->velocity == Vec3(0)) StopMoving();

    const Bounds& floor = CoinSpawner::Instance()->Floor();
    const Vec3 margin = Object().WorldScale() / 2.0f;
    Vec3 position = Object().Position();
    // Keeps it on the floor at the left, right and front, by half its scale. The back and the
    // height above the floor have no limit here.
    position.x = Clamp(position.x, floor.Min().x + margin.x, floor.Max().x - margin.x);
    // Uses the drawn box, whose height changes as the pickup turns, so that its lower edge does
    // not sink into the floor.
    position.y = std::max(position.y, floor.Max().y + rendererComponent->WorldBounds().Extents().y);
    position.z = std::max(position.z, floor.Min().z + margin.z);
    Object().SetPosition(position);
    static const Quat turn = FromEuler({0, 0, degreesPerStep});  // the same in every step
    Object().SetLocalRotation(Object().LocalRotation() * turn);
}

void RoomRewardController::FlyToCounter() {
    // Without a counter or a camera there is nowhere to fly, so the value is paid at once rather
    // than lost.
    if (!coinMenuTransform || !Camera::Main()) return GiveRewardToUser();
    const Vec3 start = initialCoinToMenuPosition;
    // Worked out anew in each step, so the flight still ends at the counter if the camera or the
    // counter moves.
    const Vec3 target = UICamera::TranslateUICameraToWorldPoint(coinMenuTransform->Position(), counterDepth);
    if (glm::distance(Object().Position(), target) < roomRewardArrivalDistance) return GiveRewardToUser();

    // Aims a quarter of the climb ahead of the present height: halfway up, it heads for 0.75 of
    // the way while x and z already aim at the target.
    const float rise = InverseLerp(start.y, target.y, Object().Position().y) + riseLead;
    const Vec3 aim{target.x, Lerp(start.y, target.y, rise), target.z};
    const Vec3 position = MoveTowards(Object().Position(), aim, coinAnimateToHUDSpeed);
    Object().SetPosition(position);

    const float progress = InverseLerp(0, glm::distance(start, target), glm::distance(start, position));
    // The turn per step grows from 1 on each axis at the start to 11 at the target.
    Object().Rotate(Vec3(10 * progress + 1));
    // Shrinks with depth, down to half the initial scale at the target's z.
    Object().SetLocalScale(initialCoinToMenuScale * (1 - InverseLerp(start.z, target.z, position.z) / 2));
}
