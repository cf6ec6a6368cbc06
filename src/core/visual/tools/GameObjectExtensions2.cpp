/*
 * Places, relayers and measures an object together with its descendants. GetLocalBounds builds on
 * GetBounds by briefly putting the object into a neutral pose, so it changes the scene while it
 * runs. GetBounds and ComputeGameObjectBoundaries only read it; the first measures meshes, the
 * second renderers of every kind.
 */
#include "core/visual/tools/GameObjectExtensions2.h"

#include <limits>

#include "core/extensions/GameObjectExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

void GameObjectExtensions2::PositionOnParent(SceneObject& object, SceneObject& parent) {
    // Parenting comes first, since the local values that follow are relative to the new parent.
    object.SetParent(parent);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(Vec3(1));
    object.SetLocalRotation(noRotation);
    ChangeLayerRecursively(object, parent.Layer());
}

void GameObjectExtensions2::ChangeLayerRecursively(SceneObject& object, int layer) {
    Quarvel::Core::Extensions::GameObjectExtensions::SetLayerRecursively(object, layer);
}

void GameObjectExtensions2::DoRecursively(SceneObject& object, const std::function<void(SceneObject&)>& action) {
    // The action runs before the children are read, so children that it adds are visited too.
    action(object);
    for (const Ref<SceneObject>& child : object.Children()) DoRecursively(*child, action);
}

Bounds GameObjectExtensions2::GetBounds(const SceneObject& object) {
    if (!object.GetComponentInChildren<Renderer>()) {
        // Only the object's own collider is consulted. A tree that has renderers but no meshes
        // does not get here and ends with a default box below.
        const Ref<Collider> collider = object.GetComponent<Collider>();
        return collider ? collider->WorldBounds() : Bounds{};
    }
    const std::vector<Ref<MeshRenderer>> meshes = object.GetComponentsInChildren<MeshRenderer>();
    if (meshes.empty()) return {};
    // Starting from a real mesh keeps the default box out of the result: meshes spanning x 5 to 6
    // and 8 to 9 give 5 to 9.
    Bounds bounds = meshes.front()->WorldBounds();
    for (const Ref<MeshRenderer>& mesh : meshes) bounds.Encapsulate(mesh->WorldBounds());
    return bounds;
}

Bounds GameObjectExtensions2::GetLocalBounds(SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    const Quat rotation = object.Rotation();
    const Vec3 position = object.Position();
    const Vec3 scale = object.LocalScale();
    object.SetParent(nullptr);
    object.SetRotation(noRotation);
    object.SetPosition(Vec3(0));
    object.SetLocalScale(Vec3(1));

    const Bounds bounds = GetBounds(object);
    // The parent goes back first, because the saved scale is relative to it and the saved rotation
    // and position must be applied under it.
    object.SetParent(parent);
    object.SetRotation(rotation);
    object.SetPosition(position);
    object.SetLocalScale(scale);
    return bounds;
}

void GameObjectHelper::ComputeGameObjectBoundaries(const SceneObject& object, std::vector<Vec3>& corners) {
    Vec3 low(std::numeric_limits<float>::infinity());
    // Inverted infinite limits let the first renderer set both ends. With no renderers the corners
    // stay infinite.
    Vec3 high = -low;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        low = glm::min(low, bounds.Min());
        high = glm::max(high, bounds.Max());
    }
    corners.clear();
    for (const float x : {low.x, high.x}) {
        for (const float y : {low.y, high.y}) {
            // z changes fastest and x slowest, so corner 0 is the lowest, corner 1 differs from it
            // only in z, and corner 7 is the highest.
            for (const float z : {low.z, high.z}) corners.emplace_back(x, y, z);
        }
    }
}
