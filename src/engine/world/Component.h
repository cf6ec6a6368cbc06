#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/world/Routine.h"
#include "engine/world/SceneObject.h"

class Collider;
struct FieldAddress;
template <class T>
class TypeBuilder;

/// A piece of behaviour on a scene object. Its constructor only sets defaults: it has no object until it wakes.
class Component : public Tracked {
public:
    static void Describe(TypeBuilder<Component>& type);

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& Object() const { return *object; }
    const TypeInfo& Type() const;
    std::string DebugName() const override;
    /// A described field; an empty answer if there is none of that name.
    FieldAddress FindField(std::string_view name);

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const { return enabled && IsAlive() && object->IsActive(); }
    bool HasWoken() const { return hasWoken; }
    /// Between `OnEnable` and `OnDisable`: what a hook list asks before it calls a recurring hook.
    bool IsRunning() const { return isRunning; }
    /// Its first frame may come: `OnStart` has been called, or is being called.
    bool HasStarted() const { return hasStarted; }
    /// Runs `OnWake` ahead of its turn, for a component found in a scene that is still waking. It runs only once.
    void Wake();

    /// Takes the component off its object later in this frame, or at once.
    void RemoveComponent();
    void RemoveComponentNow();

    template <class T>
    Ref<T> GetComponent() const {
        return Object().GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Object().GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Object().GetComponentsInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Object().GetComponentInParent<T>();
    }

    /// Runs the first step at once. The routine goes on while the component is disabled, and ends when the object is
    /// deactivated or destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls count game time, run on inactive objects too, and die with the component.
    /// The name is what `CancelCalls` and `HasPendingCall` know the call by.
    void CallAfter(float seconds, Callback callback, std::string_view name = {});
    void CallAfter(float seconds, std::string_view describedMethod);
    void CallEvery(float firstAfter, float period, Callback callback, std::string_view name = {});
    /// Those of one name, or all.
    void CancelCalls(std::string_view name = {});
    bool HasPendingCall(std::string_view name = {}) const;
    /// Calls a described method by name, and answers whether there is one.
    bool CallMethod(std::string_view method, const Json& argument = {});

    // The hooks, for the engine to call. A failure in one is logged and goes no further.

    /// Once, when its object is first active, with its fields set and its parent in place; even if it is disabled.
    virtual void OnWake() {}
    /// Whenever it becomes both active and enabled, and whenever it stops being that.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Only if it has woken. Its memory may stay for long after, so a guard kept in a field is released here.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    /// Its object, or one above it, got another parent or another place among its siblings.
    virtual void OnHierarchyChanged() {}
    /// A clip or the inspector wrote to a described field.
    virtual void OnFieldsChanged() {}

protected:
    Component();

private:
    friend class HookLists;
    friend class RoutineScheduler;
    friend class SceneObject;

    void* Address() { return dynamic_cast<void*>(this); }
    void UpdateActivity();
    void TearDown();
    void Bury();

    bool enabled = true;
    bool hasWoken = false;
    bool isWaking = false;
    bool isRunning = false;  // between OnEnable and OnDisable
    bool hasStarted = false;
    bool isDying = false;
    unsigned char hookLists = 0;  // a bit for each list that it is on
    const TypeInfo* type = nullptr;
    Ref<SceneObject> object;
    std::vector<RoutineHandle> routines;
};
