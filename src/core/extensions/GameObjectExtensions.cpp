/*
 * Applies layer, active and enabled changes across scene objects, and collects objects by tag or
 * by ancestry. The layer change and the tag search recurse through the whole subtree, while the
 * component switches touch only the given object's own components.
 */
#include "core/extensions/GameObjectExtensions.h"

namespace Quarvel::Core::Extensions::GameObjectExtensions {
namespace {

void SetAllEnabled(SceneObject& node, bool enabled) {
    for (const Ref<Component>& component : node.Components()) {
        component->SetEnabled(enabled);
    }
}

}  // namespace

void SetLayerRecursively(SceneObject& node, int layer) {
    node.SetLayer(layer);
    for (SceneObject* child : node.ChildrenView()) {
        SetLayerRecursively(*child, layer);
    }
}

void SetChildrenActive(SceneObject& node, bool flag) { SetAllActive(node.Children(), flag); }

void SetAllActive(std::span<const Ref<SceneObject>> objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void DisableAllBehaviours(SceneObject& node) { SetAllEnabled(node, false); }

void EnableAllBehaviours(SceneObject& node) { SetAllEnabled(node, true); }

// The starting object itself is not tested. Each match comes before the matches below it: if A and
// its child B are tagged, and so is A's next sibling C, the result is A, B, C.
std::vector<Ref<SceneObject>> FindChildrenWithTag(const SceneObject& node, std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* child : node.ChildrenView()) {
        if (child->Tag() == tag) {
            found.emplace_back(child);
        }
        std::ranges::move(FindChildrenWithTag(*child, tag), std::back_inserter(found));
    }
    return found;
}

std::vector<Ref<SceneObject>> GetFullPath(SceneObject& node) {
    std::vector<Ref<SceneObject>> path;
    // Climbs until there is no parent, inserting each step at the front, so the root ends up first
    // and the object itself last: Door inside Hall inside World gives World, Hall, Door.
    for (Ref<SceneObject> step = node; step; step = step->Parent()) {
        path.insert(path.begin(), step);
    }
    return path;
}

}  // namespace Quarvel::Core::Extensions::GameObjectExtensions
