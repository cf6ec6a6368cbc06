/*
 * Settles which component becomes the one instance of a manager class, whether it wakes by itself
 * or is asked for early. Both ways lead to Register, which takes the first that fits and retires
 * the others.
 */
#include "core/singletons/SingletonBehaviour.h"

namespace Quarvel::Core {

void SingletonBase::FindOrCreate(Ref<SingletonBase>& instance, SceneObject::Predicate isManager, const TypeInfo& type,
                                 const std::type_info& manager) {
    for (const Ref<SingletonBase>& found : FindComponents<SingletonBase>()) {
        if (!found->isRetired && isManager(*found)) {
            found->Wake();
            // It may be in the middle of an `OnWake` of its own that has not reached the base's yet.
            found->Register(instance, isManager, manager);
            return;
        }
    }
    // The slot is not filled here; that is left to the new component's OnWake.
    SceneObject::Create(Strings::ReplaceAll(NameOfType(manager), "::", "."))->AddComponent(type);
}

void SingletonBase::Register(Ref<SingletonBase>& instance, SceneObject::Predicate isManager,
                             const std::type_info& manager) {
    // A component can arrive twice, from its own wake and from FindOrCreate; the second time
    // changes nothing.
    if (isRetired || instance == this) {
        return;
    }
    if (!instance && isManager(*this)) {
        // Filled before the set-up runs, so that Instance called from there finds this one.
        instance = this;
        OnSingletonAwake();
        return;
    }
    if (instance) {
        Log::Info("Multiple instances of '{}' were found, Self destructing.", NameOfType(manager));
    } else if (warnDestruction) {
        Log::Warning("Error in the inheritance tree: the instance must be of type or derive from T.");
    }
    isRetired = true;
    Object().Destroy();
}

void SingletonBase::Unregister(Ref<SingletonBase>& instance) {
    isRetired = true;
    if (instance == this) {
        // The slot is cleared only after the teardown, even one that throws, so Instance still
        // answers during it.
        const ScopeExit clear([&instance] { instance = nullptr; });
        OnSingletonDestroy();
    }
}

}  // namespace Quarvel::Core
