#pragma once

#include <functional>

#include "engine/world/SceneObject.h"

/// Placing, walking and measuring whole trees of objects.
namespace GameObjectExtensions2 {

/// Makes it a child with no offset, turn or scale of its own, on the parent's layer throughout.
void PositionOnParent(SceneObject& object, SceneObject& parent);
void ChangeLayerRecursively(SceneObject& object, int layer);
/// The object first, then each child's tree in turn.
void DoRecursively(SceneObject& object, const std::function<void(SceneObject&)>& action);

/// Around the tree's active meshes; a tree with no renderer of any kind is measured by the object's collider.
Bounds GetBounds(const SceneObject& object);
/// The same with the object at the origin, unturned and unscaled.
Bounds GetLocalBounds(SceneObject& object);

}  // namespace GameObjectExtensions2

namespace GameObjectHelper {

/// Replaces `corners` with the eight of the box around all active renderers of the tree.
void ComputeGameObjectBoundaries(const SceneObject& object, std::vector<Vec3>& corners);

}  // namespace GameObjectHelper
