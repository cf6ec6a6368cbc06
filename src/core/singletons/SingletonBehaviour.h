#pragma once

#include "engine/Engine.h"

namespace Quarvel::Core {

/// The part of `SingletonBehaviour` that does not depend on the manager's class.
class SingletonBase : public Component {
public:
    bool WarnDestruction() const { return warnDestruction; }

protected:
    /// The manager's set-up, run once when it becomes the instance.
    virtual void OnSingletonAwake() {}
    /// Its teardown. Test another manager's `Exists()` before reaching for it here, or you will create it.
    virtual void OnSingletonDestroy() {}

    static void FindOrCreate(Ref<SingletonBase>& instance, SceneObject::Predicate isManager, const TypeInfo& type,
                             const std::type_info& manager);
    void Register(Ref<SingletonBase>& instance, SceneObject::Predicate isManager, const std::type_info& manager);
    void Unregister(Ref<SingletonBase>& instance);

private:
    bool warnDestruction = true;
    /// Refused or torn down, though a search may still come across it.
    bool isRetired = false;
};

/// Base of a manager that exists once: `class Shop : public SingletonBehaviour<Shop>`, `REGISTER_TYPE(Shop,
/// Component)`. A second one destroys its own object.
template <class T>
class SingletonBehaviour : public SingletonBase {
public:
    /// The registered manager; else one from the loaded scenes, woken early; else a new one in the active scene.
    static Ref<T> Instance() {
        if (!instance) [[unlikely]] {
            FindOrCreate(instance, SceneObject::IsA<T>, TypeOf<T>(), typeid(T));
        }
        return static_cast<T*>(instance.Get());
    }
    /// Never searches or creates.
    static bool Exists() { return static_cast<bool>(instance); }
    /// Registering and waking are one step, so this is `Exists`.
    static bool IsAwake() { return Exists(); }

    void OnWake() override { Register(instance, SceneObject::IsA<T>, typeid(T)); }
    void OnDestroy() override { Unregister(instance); }

private:
    static inline Ref<SingletonBase> instance;
};

}  // namespace Quarvel::Core

using Quarvel::Core::SingletonBehaviour;
