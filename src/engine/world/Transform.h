#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class SceneObject;

/// Hears when an object that it watches starts to move in the world, once until the object's pose is read again.
class MoveWatcher {
public:
    virtual void OnWatchedMove() = 0;

protected:
    ~MoveWatcher() = default;

private:
    friend class Transform;
    MoveWatcher* nextWatcher = nullptr;
};

/// Where a scene object stands. "Local" is relative to its parent; everything else is in world space.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a turned child hangs under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::up) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    const Mat4& LocalToWorld() const {
        if (isStale) Refresh();
        return localToWorld;
    }
    /// Differs from its last answer whenever the object has moved in the world since; for caches.
    std::uint32_t PoseVersion() const {
        if (isStale) Refresh();
        return poseVersion;
    }

    /// The watcher must leave before it goes; an object has few, so they are kept in a chain.
    void AddMoveWatcher(MoveWatcher& watcher);
    void RemoveMoveWatcher(MoveWatcher& watcher);

protected:
    Transform();
    ~Transform();
    void MarkMoved();

    Ref<SceneObject> parent;
    std::vector<SceneObject*> children;

private:
    void Refresh() const;

    mutable bool isStale = true;  // whenever it is set, so is every descendant's
    MoveWatcher* firstWatcher = nullptr;
    mutable std::uint32_t poseVersion = 0;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 localToWorld{1};
};
