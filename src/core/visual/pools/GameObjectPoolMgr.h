#pragma once

#include <deque>
#include <map>

#include "engine/world/Component.h"

/// Marks an instance that belongs to a pool.
class PoolObject : public Component {
public:
    Ref<SceneObject> srcInstance;  ///< The template that it was made from, which is its pool's key.
};

/// Keeps idle copies of templates, to be lent out and taken back.
class GameObjectPoolMgr : public Component {
public:
    static void Describe(TypeBuilder<GameObjectPoolMgr>& type);
    static Ref<GameObjectPoolMgr> Instance();

    /// Adds that many idle instances, also to a pool that exists.
    void CreatePoolForObject(const Ref<SceneObject>& srcObj, int capacity);
    void CreatePoolForObject(const Ref<SceneObject>& srcObj) { CreatePoolForObject(srcObj, defaultPoolCapacity); }
    Ref<SceneObject> CreateInactiveInstanceOf(const Ref<SceneObject>& srcObj);

    /// The oldest idle instance; nothing when there is none and none may be made.
    Ref<SceneObject> RequestFromPool(const Ref<SceneObject>& srcObj, bool returnActive = true);
    /// The instance is put in place before it is activated.
    Ref<SceneObject> RequestFromPool(const Ref<SceneObject>& srcObj, Vec3 position, std::optional<Quat> rotation = {});

    /// Answers whether it went back into a pool; one that is idle already does not.
    bool ReturnToPool(const Ref<SceneObject>& object);
    void ReturnToPool(const Ref<SceneObject>& object, float delay) { StartRoutine(DelayedReturnToPool(object, delay)); }
    Routine DelayedReturnToPool(Ref<SceneObject> object, float delay);

    /// `srcObj` is a template or one of its instances. Those that are lent out stay.
    bool DestroyObjectPool(const Ref<SceneObject>& srcObj);
    void DestroyAllObjectPools();
    /// Throws when the template has no pool.
    bool ConvertToPoolObject(const Ref<SceneObject>& object, const Ref<SceneObject>& srcObj);

    bool autoSizePools = true;
    bool autoCreatePools = true;
    int defaultPoolCapacity = 10;

private:
    using Pool = std::deque<Ref<SceneObject>>;

    void OnWake() override;
    void OnDestroy() override;
    static void DestroyIdle(const Pool& pool);

    static inline Ref<GameObjectPoolMgr> instance;

    bool isBeingDestroyed = false;
    Ref<SceneObject> poolManagerContainer;
    std::map<Ref<SceneObject>, Pool> poolContainer;
};
