#pragma once

#include "core/extensions/TransformExtensions.h"

namespace Quarvel::Core::Extensions::GameObjectExtensions {

using TransformExtensions::DestroyAllChildren;
using TransformExtensions::DestroyAllChildrenImmediate;
using TransformExtensions::GetComponentInParents;
using TransformExtensions::GetListComponentsInChildren;
using TransformExtensions::GetOrAddComponent;
using TransformExtensions::TryGetComponent;

void SetLayerRecursively(SceneObject& node, int layer);
/// The direct children only.
void SetChildrenActive(SceneObject& node, bool flag);
/// Skips the entries that are gone.
void SetAllActive(std::span<const Ref<SceneObject>> objects, bool active);
void DisableAllBehaviours(SceneObject& node);
void EnableAllBehaviours(SceneObject& node);

/// At any depth, depth first.
std::vector<Ref<SceneObject>> FindChildrenWithTag(const SceneObject& node, std::string_view tag);
/// From the root down to the object.
std::vector<Ref<SceneObject>> GetFullPath(SceneObject& node);

}  // namespace Quarvel::Core::Extensions::GameObjectExtensions
