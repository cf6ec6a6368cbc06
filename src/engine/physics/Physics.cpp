#include "engine/physics/Physics.h"

#include "engine/base/WorldState.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/World.h"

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
    for (const ColliderSet::Entry& entry : WorldState<ColliderSet>().Entries()) {
        if (!layers.Contains(entry.collider->Object().Layer())) continue;
        const std::optional<ShapeHit> hit = CastRay(entry.collider->WorldShape(), unit.origin, unit.direction);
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
