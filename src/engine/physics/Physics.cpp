#include "engine/physics/Physics.h"

#include "engine/base/WorldState.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/World.h"

namespace {

/// Whether the ray passes near enough to the ball around the shape's bounds to meet the shape within `maxDistance`;
/// a cheap test before the exact one, with a margin wide enough to keep every hit that the exact one finds.
/// `originSize` is the length of the ray's origin, which scales the rounding of the distances as the shape's does.
bool MayMeet(const Shape& shape, const Ray& unit, float maxDistance, float originSize) {
    const float bound = glm::length(shape.extents);
    const float radius = bound + bound * 1e-3f + 1e-4f * (1 + glm::length(shape.center) + originSize);
    const Vec3 toCenter = shape.center - unit.origin;
    const float along = glm::dot(toCenter, unit.direction);
    if (along < -radius || along - radius > maxDistance) return false;
    const Vec3 miss = toCenter - unit.direction * along;
    return glm::dot(miss, miss) <= radius * radius;
}

}  // namespace

FRAME_STEP(Physics, [] {
    Rigidbody::StepAll();
    WorldState<ColliderSet>().ReportTriggers();
});

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3(0)) return hits;
    const float originSize = glm::length(unit.origin);
    for (const ColliderSet::Entry& entry : WorldState<ColliderSet>().Entries()) {
        if (!layers.Contains(entry.collider->Object().Layer())) continue;
        const Shape& shape = entry.collider->WorldShape();
        if (!MayMeet(shape, unit, maxDistance, originSize)) continue;
        const std::optional<ShapeHit> hit = CastRay(shape, unit.origin, unit.direction);
        if (hit && hit->distance <= maxDistance) {
            hits.push_back({entry.collider, unit.PointAt(hit->distance), hit->normal, hit->distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, LayerMask layers) {
    const Shape box = Shape::AlignedBox(center, halfSize);
    std::vector<Ref<Collider>> found;
    for (const ColliderSet::Entry& entry : WorldState<ColliderSet>().Entries()) {
        if (layers.Contains(entry.collider->Object().Layer()) && Penetrate(box, entry.collider->WorldShape())) {
            found.emplace_back(entry.collider);
        }
    }
    return found;
}

void Physics::ReportLayersLast(LayerMask layers) { WorldState<ColliderSet>().reportedLast = layers; }
