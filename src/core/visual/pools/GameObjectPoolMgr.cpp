/*
 * Keeps a queue of idle instances for each template, keyed by the template itself. A request takes
 * from the front of the queue, or clones when it is empty; a return resets the instance and puts
 * it at the back. The PoolObject marker on an instance leads back to its queue, so a caller need
 * not name the template again. Instances that are lent out are not tracked here.
 */
#include "core/visual/pools/GameObjectPoolMgr.h"

#include "engine/Engine.h"

REGISTER_TYPE(GameObjectPoolMgr, Component);

REGISTER_TYPE(PoolObject, Component);

void GameObjectPoolMgr::Describe(TypeBuilder<GameObjectPoolMgr>& type) {
    type.Field("autoSizePools", &GameObjectPoolMgr::autoSizePools)
        .Field("autoCreatePools", &GameObjectPoolMgr::autoCreatePools)
        .Field("defaultPoolCapacity", &GameObjectPoolMgr::defaultPoolCapacity)
        .Field("poolManagerContainer", &GameObjectPoolMgr::poolManagerContainer);
}

// Prefers the remembered manager, then one on an object with this name, and creates only what is
// lacking: the object, the component or both.
Ref<GameObjectPoolMgr> GameObjectPoolMgr::Instance() {
    if (instance) return instance;
    Ref<SceneObject> holder = SceneObject::Find("PoolManager");
    if (!holder) holder = SceneObject::Create("PoolManager");
    instance = holder->GetComponent<GameObjectPoolMgr>();
    if (!instance) instance = holder->AddComponent<GameObjectPoolMgr>();
    return instance;
}

void GameObjectPoolMgr::CreatePoolForObject(const Ref<SceneObject>& srcObj, int capacity) {
    if (isBeingDestroyed) return;
    // Leaves an existing queue as it is. With a capacity of 0 it still registers an empty one,
    // which lets later requests and returns find the template.
    poolContainer.try_emplace(srcObj);
    for (int i = 0; i < capacity; ++i) {
        const Ref<SceneObject> idle = CreateInactiveInstanceOf(srcObj);
        poolContainer[srcObj].push_back(idle);
    }
}

Ref<SceneObject> GameObjectPoolMgr::CreateInactiveInstanceOf(const Ref<SceneObject>& srcObj) {
    if (isBeingDestroyed) return nullptr;
    const Ref<SceneObject> clone = Instantiate(srcObj);
    clone->SetActive(false);
    clone->SetParent(poolManagerContainer);
    // A template that carries a marker passes it on to its clones. That marker is reused and
    // pointed at this template, so the clone does not get a second one.
    const Ref<PoolObject> copied = clone->GetComponent<PoolObject>();
    (copied ? copied : clone->AddComponent<PoolObject>())->srcInstance = srcObj;
    return clone;
}

Ref<SceneObject> GameObjectPoolMgr::RequestFromPool(const Ref<SceneObject>& srcObj, bool returnActive) {
    // During destruction CreatePoolForObject adds nothing, and the lookup below then answers null.
    if (autoCreatePools && !poolContainer.contains(srcObj)) CreatePoolForObject(srcObj);
    const auto pool = poolContainer.find(srcObj);
    if (pool == poolContainer.end()) return nullptr;

    Ref<SceneObject> object;
    // References to instances that were destroyed while idle test as empty and are dropped on the
    // way. The pop also runs after the pass that finds a live one: from {destroyed, A, B} it takes
    // A and leaves B.
    for (Pool& idle = pool->second; !object && !idle.empty(); idle.pop_front()) object = idle.front();
    // The new instance does not enter the queue now; it joins when it is returned, and so the pool
    // grows.
    if (!object && autoSizePools) object = CreateInactiveInstanceOf(srcObj);
    if (!object) return nullptr;
    // It leaves the container first, since the container that OnWake creates is inactive and would
    // keep its children inactive too.
    object->SetParent(nullptr);
    if (returnActive) object->SetActive(true);
    return object;
}

Ref<SceneObject> GameObjectPoolMgr::RequestFromPool(const Ref<SceneObject>& srcObj, Vec3 position,
                                                    std::optional<Quat> rotation) {
    const Ref<SceneObject> object = RequestFromPool(srcObj, false);
    if (!object) return nullptr;
    object->SetPosition(position);
    if (rotation) object->SetRotation(*rotation);
    object->SetActive(true);
    return object;
}

bool GameObjectPoolMgr::ReturnToPool(const Ref<SceneObject>& object) {
    const Ref<PoolObject> marker = object ? object->GetComponent<PoolObject>() : nullptr;
    if (!marker) return false;
    const Ref<SceneObject> source = marker->srcInstance;
    object->SetActive(false);
    object->SetParent(poolManagerContainer);
    // The template's current transform is the resting state, so changes to the template show in
    // instances returned later.
    object->SetLocalScale(source->LocalScale());
    object->SetPosition(source->Position());
    object->SetRotation(source->Rotation());

    const auto pool = poolContainer.find(source);
    // By now the object is inactive and reset, even if the answer is false. The search for a
    // duplicate keeps one instance from being queued twice and then lent to two users; it takes
    // time in proportion to the queue.
    if (pool == poolContainer.end() || std::ranges::count(pool->second, object) > 0) return false;
    pool->second.push_back(object);
    return true;
}

// The reference is taken by value, because the caller's may be gone when the wait ends.
Routine GameObjectPoolMgr::DelayedReturnToPool(Ref<SceneObject> object, float delay) {
    co_await Seconds{delay};
    ReturnToPool(object);
}

bool GameObjectPoolMgr::DestroyObjectPool(const Ref<SceneObject>& srcObj) {
    const Ref<PoolObject> marker = srcObj->GetComponent<PoolObject>();
    // The queue is taken out of the map before its instances are destroyed, so no request can find
    // them there.
    const auto removed = poolContainer.extract(marker ? marker->srcInstance : srcObj);
    if (!removed) return false;
    DestroyIdle(removed.mapped());
    return true;
}

void GameObjectPoolMgr::DestroyAllObjectPools() {
    // The map is emptied first, and the loop works on the old contents.
    for (const auto& [source, pool] : std::exchange(poolContainer, {})) DestroyIdle(pool);
}

bool GameObjectPoolMgr::ConvertToPoolObject(const Ref<SceneObject>& object, const Ref<SceneObject>& srcObj) {
    // An object that is marked already keeps its template, and the pool is not checked for it.
    if (object->GetComponent<PoolObject>()) return false;
    if (!poolContainer.contains(srcObj)) {
        throw std::logic_error(
            fmt::format("Trying to convert {} to pooled object of prefab type: {}! Pool for this prefab isn't created!",
                        object->Name(), srcObj->Name()));
    }
    // This only marks the object. It counts as lent out, and enters the queue when it is returned.
    object->AddComponent<PoolObject>()->srcInstance = srcObj;
    return true;
}

void GameObjectPoolMgr::OnWake() {
    // A container that was assigned as data is used as it stands, active or not.
    if (poolManagerContainer) return;
    poolManagerContainer = SceneObject::Create("_PoolManagerContainer_");
    poolManagerContainer->SetActive(false);
}

void GameObjectPoolMgr::OnDestroy() {
    // Must come first: from here on no new pools or clones are made, so nothing refills the map
    // during the teardown.
    isBeingDestroyed = true;
    Log::Info("Destroying PoolManager");
    DestroyAllObjectPools();
}

void GameObjectPoolMgr::DestroyIdle(const Pool& pool) {
    for (const Ref<SceneObject>& idle : pool) {
        if (idle) idle->Destroy();
    }
}
