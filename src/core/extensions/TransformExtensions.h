#pragma once

#include "engine/Engine.h"

// Searches of the scene tree and bulk operations on it. Searches go depth first and include inactive objects.
namespace Quarvel::Core::Extensions::TransformExtensions {

/// On the direct parent only.
template <class T>
Ref<T> GetComponentInParent(const SceneObject& node) {
    return node.Parent() ? node.Parent()->GetComponent<T>() : nullptr;
}

/// On the nearest ancestor that has one; never on the object itself.
template <class T>
Ref<T> GetComponentInParents(const SceneObject& node) {
    return node.Parent() ? node.Parent()->GetComponentInParent<T>() : nullptr;
}

template <class T>
Ref<T> GetOrAddComponent(SceneObject& node) {
    const Ref<T> existing = node.GetComponent<T>();
    return existing ? existing : node.AddComponent<T>();
}

template <class T>
bool TryGetComponent(const SceneObject& node, Ref<T>& component) {
    component = node.GetComponent<T>();
    return static_cast<bool>(component);
}

/// On the object and its active descendants.
template <class T>
std::vector<Ref<T>> GetListComponentsInChildren(const SceneObject& node) {
    return node.GetComponentsInChildren<T>();
}

void DestroyAllChildren(SceneObject& node);
void DestroyAllChildrenImmediate(SceneObject& node);
/// Keeps their order and their place in the world. Logs an error and moves nothing when `parent` is a descendant.
void ReparentAllChildren(SceneObject& node, const Ref<SceneObject>& parent);
void UnparentAllChildren(SceneObject& node);

/// The object itself or its first descendant of that name.
Ref<SceneObject> Search(SceneObject& target, std::string_view name);
/// The same for a name that contains the text, in any case.
Ref<SceneObject> SearchContains(SceneObject& target, std::string_view text);
int GetActiveChildCount(const SceneObject& node);

/// At any depth; no object is its own child or parent.
bool IsChildOf(const SceneObject& target, const SceneObject& parentToCheckFor);
bool IsParentOf(const SceneObject& target, const SceneObject& childToCheckFor);
/// The local scale, turned and scaled into world space as a direction.
Vec3 GetWorldScale(const SceneObject& node);

}  // namespace Quarvel::Core::Extensions::TransformExtensions

namespace Ombrel::Core::Utils::TransformExtensions {

inline Ref<SceneObject> FindDescendentTransform(const SceneObject& searchTransform, std::string_view descendantName) {
    return searchTransform.FindDescendant(descendantName);
}

}  // namespace Ombrel::Core::Utils::TransformExtensions
