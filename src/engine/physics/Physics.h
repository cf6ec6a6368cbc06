#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Questions about the enabled colliders, triggers included, where they are at this very moment.
namespace Physics {

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr int ignoreRaycastLayer = 2;
constexpr LayerMask defaultLayers = ~LayerMask::Of(ignoreRaycastLayer);

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = unlimited, LayerMask layers = defaultLayers);
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = unlimited, LayerMask layers = defaultLayers);
/// The colliders that reach into a box along the world's axes; touching it is not enough.
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, LayerMask layers = LayerMask::Everything());

/// Within a physics step, triggers hear of the colliders on these layers after all others.
void ReportLayersLast(LayerMask layers);

}  // namespace Physics
