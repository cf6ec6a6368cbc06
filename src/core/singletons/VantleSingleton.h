#pragma once

#include "engine/Engine.h"

/// A single component that is made on demand only until the first of its class is destroyed.
template <class T>
class VantleSingleton : public Component {
public:
    /// Empty once it may no longer be made.
    static Ref<T> Instance() {
        Registry& registry = WorldState<Registry>();
        if (!registry.instance && registry.allowRecreate) {
            SceneObject::Create(TypeOf<T>().Name())->template AddComponent<T>();
        }
        return registry.instance;
    }
    /// Never creates.
    static bool Exists() { return static_cast<bool>(WorldState<Registry>().instance); }

    void OnWake() override {
        Ref<T>& instance = WorldState<Registry>().instance;
        if (!instance) {
            instance = dynamic_cast<T*>(this);
            return;
        }
        Log::Warning("Multiple instances of {} found in scene: {}", Object().Name(), Scenes::ActiveName());
        Object().Destroy();
        hasDuplicateInstances = true;
    }
    void OnDestroy() override { SetAllowRecreate(false); }
    void OnAppQuit() override { SetAllowRecreate(false); }

protected:
    static void SetAllowRecreate(bool allow) { WorldState<Registry>().allowRecreate = allow; }

    /// This one came second and is about to be destroyed: skip its set-up.
    bool hasDuplicateInstances = false;

private:
    struct Registry {
        Ref<T> instance;
        bool allowRecreate = true;
    };
};
