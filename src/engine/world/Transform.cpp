/*
 * Stores a local pose and derives the world matrix from it on demand. Setters mark the object and
 * its descendants stale and tell their watchers; the next read of the matrix or pose version
 * rebuilds it, ancestors first. World-space setters convert to local values through the parent.
 */
#include "engine/world/Transform.h"

#include "engine/world/SceneObject.h"

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    // Kept at unit length because the conjugate is used as the inverse elsewhere.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Quat Transform::Rotation() const { return parent.Peek() ? parent->Rotation() * localRotation : localRotation; }

Vec3 Transform::WorldScale() const {
    // Turning the matrix back by the world rotation leaves the scale on the diagonal.
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent.Peek() ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent.Peek() ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent.Peek() ? parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

void Transform::MarkMoved() {
    // An object already stale has stale descendants and has told its watchers, so repeated moves
    // stop here until a pose is read.
    if (std::exchange(isStale, true)) return;
    for (MoveWatcher* watcher = firstWatcher; watcher != nullptr; watcher = watcher->nextWatcher)
        watcher->OnWatchedMove();
    for (Transform* child : children) child->MarkMoved();
}

void Transform::AddMoveWatcher(MoveWatcher& watcher) { watcher.nextWatcher = std::exchange(firstWatcher, &watcher); }

void Transform::RemoveMoveWatcher(MoveWatcher& watcher) {
    // Walks the links rather than the watchers, so the first needs no special case; a watcher that
    // is not in the chain changes nothing.
    for (MoveWatcher** link = &firstWatcher; *link != nullptr; link = &(*link)->nextWatcher) {
        if (*link == &watcher) {
            *link = std::exchange(watcher.nextWatcher, nullptr);
            return;
        }
    }
}

void Transform::Refresh() const {
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    // Asking the parent refreshes it first, so no object is left fresh below a stale ancestor.
    localToWorld = parent.Peek() ? parent->LocalToWorld() * local : local;
    isStale = false;
    ++poseVersion;
}
