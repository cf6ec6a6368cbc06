/*
 * Walks the active scene objects once, on construction, and splits their enabled components into
 * world drawables, overlays and lights; the queries then filter and sort these lists without
 * changing them. The lists hold plain pointers, so the components must outlive this object's use.
 * Both sorts share one rank and are stable, so ties keep the order of the walk: an object's own
 * components before its children's.
 */
#include "engine/render/DrawOrder.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/world/Scenes.h"

namespace {

using DrawOrderStage = Drawable::Stage;

// Solids go from near to far, so that what they hide is never shaded.
auto RankOf(const DrawOrder::Item& item) {
    if (item.stage <= DrawOrderStage::Solid) return std::tuple(item.stage, SortingLayer::Default, 0, item.distance);
    // Interface items rank as Blended here, so the two interleave by layer and order. The distance
    // is negated to put far things first: 9 and 5 become -9 and -5, so 9 is drawn first.
    return std::tuple(DrawOrderStage::Blended, item.drawable->sortingLayer, item.drawable->sortingOrder,
                      -item.distance);
}

// True when all eight corners lie beyond the same side of the view.
bool IsOutOfView(const Bounds& box, const Mat4& viewProjection) {
    glm::bvec3 allBelow(true);
    glm::bvec3 allAbove(true);
    for (int corner = 0; corner < 8; ++corner) {
        // The corner's bits pick the ends of the box: corner 5 gives (1, 0, 1).
        const Vec3 point = box.Min() + box.size * Vec3(corner % 2, corner / 2 % 2, corner / 4);
        const Vec4 clip = viewProjection * Vec4(point, 1);
        allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
        allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
    }
    // A box that is out of view but not wholly beyond any single side is kept, which costs only
    // its drawing.
    return glm::any(allBelow) || glm::any(allAbove);
}

}  // namespace

DrawOrder::DrawOrder() {
    for (const Ref<SceneObject>& root : Scenes::Roots()) Gather(*root);
}

void DrawOrder::Gather(const SceneObject& object) {
    // Stops the walk here, so everything below an inactive object is left out too.
    if (!object.IsActive()) return;
    for (Component* component : object.ComponentsView()) {
        if (!component->IsEnabled()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            (drawable->IsOverlay() ? overlays : inWorld).push_back(drawable);
        } else if (const auto* light = dynamic_cast<Light*>(component)) {
            lights.push_back(light);
        }
    }
    for (const SceneObject* child : object.ChildrenView()) Gather(*child);
}

std::vector<DrawOrder::Item> DrawOrder::For(const Camera& camera) const {
    const Mat4 viewProjection = camera.ViewProjection();
    const Vec3 forward = camera.Object().Forward();
    std::vector<Item> items;
    for (Drawable* drawable : inWorld) {
        if (!drawable->IsSeenBy(camera)) continue;
        const std::optional<Bounds> box = drawable->CullingBounds();
        // A drawable that gives no box is never skipped for being out of view.
        if (box && IsOutOfView(*box, viewProjection)) continue;
        const DrawOrderStage stage = drawable->DrawStage();
        // A solid counts by its far end, which puts a room's floor and walls after its furniture.
        const Vec3 place = stage == DrawOrderStage::Solid && box ? box->center + box->Extents() * glm::sign(forward)
                                                                 : drawable->Object().Position();
        const float distance = glm::dot(place, forward);
        // A NaN has no place in an order, and would break what the sort relies on.
        if (std::isfinite(distance)) items.push_back({drawable, stage, distance});
    }
    std::ranges::stable_sort(items, {}, RankOf);
    return items;
}

std::vector<DrawOrder::Item> DrawOrder::Overlays() const {
    std::vector<Item> items;
    for (Drawable* drawable : overlays) items.push_back({drawable, DrawOrderStage::Interface});
    std::ranges::stable_sort(items, {}, RankOf);
    return items;
}

Lighting DrawOrder::LightingFor(const Camera& camera) const {
    Lighting lighting;
    for (const Light* light : lights) {
        if (camera.Sees(light->Object().Layer())) light->AddTo(lighting);
    }
    return lighting;
}
