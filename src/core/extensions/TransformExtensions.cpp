/*
 * Destroys, moves, searches and counts the objects below a scene object, and tests how two objects
 * are related. Moving children relies on IsChildOf to keep the hierarchy free of loops, and
 * unparenting is a move to a null parent.
 */
#include "core/extensions/TransformExtensions.h"

namespace Quarvel::Core::Extensions::TransformExtensions {

void DestroyAllChildren(SceneObject& node) {
    // Going from the last index down means that a child leaving the list does not shift those
    // still to be visited.
    for (int index = node.ChildCount() - 1; index >= 0; --index) {
        node.Child(index)->Destroy();
    }
}

void DestroyAllChildrenImmediate(SceneObject& node) {
    // Walks its own copy of the list, so changes to the object's children during the loop do not
    // disturb the iteration.
    const std::vector<Ref<SceneObject>> children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->DestroyNow();
    }
}

void ReparentAllChildren(SceneObject& node, const Ref<SceneObject>& parent) {
    if (parent == &node) {
        return;
    }
    // One of the children is this parent or holds it, so moving that child under it would close a
    // loop. IsChildOf is false for the object itself, which is why that case is handled above.
    if (parent && IsChildOf(*parent, node)) {
        Log::Error("[{}] Its children cannot move under its own descendant {}", node.Path(), parent->Name());
        return;
    }
    for (const Ref<SceneObject>& child : node.Children()) {
        child->SetParent(parent);
    }
}

void UnparentAllChildren(SceneObject& node) { ReparentAllChildren(node, nullptr); }

Ref<SceneObject> Search(SceneObject& target, std::string_view name) {
    return target.Name() == name ? Ref(target) : target.FindDescendant(name);
}

// Ignores case and tests an object before its children, finishing one child's whole subtree before
// the next, so a deep match under the first child wins over the second child.
Ref<SceneObject> SearchContains(SceneObject& target, std::string_view text) {
    if (Strings::Contains(Strings::ToLower(target.Name()), Strings::ToLower(text))) {
        return target;
    }
    for (SceneObject* child : target.ChildrenView()) {
        if (Ref<SceneObject> found = SearchContains(*child, text)) {
            return found;
        }
    }
    return nullptr;
}

int GetActiveChildCount(const SceneObject& node) {
    return static_cast<int>(std::ranges::count_if(node.ChildrenView(), &SceneObject::IsActive));
}

// True at any depth, not just for direct children, and false when both are the same object.
bool IsChildOf(const SceneObject& target, const SceneObject& parentToCheckFor) {
    return &target != &parentToCheckFor && target.IsWithin(parentToCheckFor);
}

bool IsParentOf(const SceneObject& target, const SceneObject& childToCheckFor) {
    return IsChildOf(childToCheckFor, target);
}

Vec3 GetWorldScale(const SceneObject& node) { return Vec3(node.LocalToWorld() * Vec4(node.LocalScale(), 0)); }

}  // namespace Quarvel::Core::Extensions::TransformExtensions
