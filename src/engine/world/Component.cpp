/*
 * Takes a component through waking, running and tearing down, and ties its routines and delayed
 * calls to it. UpdateActivity compares the state it should be in with isRunning, and calls
 * OnEnable or OnDisable only when they differ. The routines and timers themselves are kept by
 * services of the world.
 */
#include "engine/world/Component.h"

#include "engine/base/Graveyard.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/WorldState.h"
#include "engine/types/TypeBuilder.h"
#include "engine/world/HookLists.h"
#include "engine/world/RoutineScheduler.h"
#include "engine/world/Timers.h"

void Component::Describe(TypeBuilder<Component>& type) { type.Field("enabled", &Component::enabled); }

Component::Component() = default;
Component::~Component() = default;

const TypeInfo& Component::Type() const { return type ? *type : TypeOf<Component>(); }

std::string Component::DebugName() const {
    return object.Peek() ? fmt::format("{} on {}", Type().Name(), object->Path()) : Type().Name();
}

FieldAddress Component::FindField(std::string_view name) { return Type().FindField(Address(), name); }

// Before the component has an object only the flag changes, and no hook runs.
void Component::SetEnabled(bool enable) {
    if (std::exchange(enabled, enable) != enable && object) UpdateActivity();
}

void Component::Wake() {
    if (hasWoken || isDying || !object || !object->IsActive()) return;
    // Set before the hook, so that a nested Wake returns at once. While isWaking is set,
    // UpdateActivity cannot call OnEnable, so it never runs inside OnWake.
    hasWoken = isWaking = true;
    Guarded("OnWake", this, [this] { OnWake(); });
    isWaking = false;
}

void Component::RemoveComponent() {
    if (IsAlive()) WorldState<Timers>().RemoveLater(*this);
}

void Component::RemoveComponentNow() {
    if (isDying || Object().isDying) return;
    // Comes first, so that OnDisable and OnDestroy still find the component in its object's list.
    TearDown();
    std::erase(object->components, this);
    ++object->componentChanges;
    Bury();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (isDying || Object().isDying) return {};
    if (!Object().IsActive()) {
        Log::Warning("[{}] A routine cannot start on an inactive object", DebugName());
        return {};
    }
    return WorldState<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The list is taken out before the first stop, because destroying a routine's locals can run
    // code that changes it.
    for (RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::CallAfter(float seconds, Callback callback, std::string_view name) {
    WorldState<Timers>().AddCall(*this, seconds, std::nullopt, std::move(callback), name);
}

void Component::CallAfter(float seconds, std::string_view describedMethod) {
    if (!Type().FindMethod(describedMethod)) {
        Log::Error("[{}] There is no method {} to call", DebugName(), describedMethod);
        return;
    }
    // The name is copied because the caller's text may be gone when the call comes due. It also
    // names the call, so CancelCalls finds it by the method.
    CallAfter(
        seconds, [this, method = std::string(describedMethod)] { CallMethod(method); }, describedMethod);
}

void Component::CallEvery(float firstAfter, float period, Callback callback, std::string_view name) {
    WorldState<Timers>().AddCall(*this, firstAfter, period, std::move(callback), name);
}

void Component::CancelCalls(std::string_view name) { WorldState<Timers>().CancelCalls(*this, name); }

bool Component::HasPendingCall(std::string_view name) const { return WorldState<Timers>().HasCall(*this, name); }

bool Component::CallMethod(std::string_view method, const Json& argument) {
    const MethodInfo* info = Type().FindMethod(method);
    if (!info || !IsAlive()) return false;
    Guarded(method, this, [&] { info->call(*this, info->pointer, argument); });
    // True means that the method was found and called, even if it failed.
    return true;
}

void Component::UpdateActivity() {
    Wake();
    if (!object->IsActive()) StopAllRoutines();
    // Read after Wake, since OnWake may have disabled the component or deactivated its object.
    const bool shouldRun = hasWoken && !isWaking && !isDying && enabled && object->IsActive();
    // Stored before the hook runs: if OnEnable disables its own component, the nested call sees it
    // running and calls OnDisable at once.
    if (std::exchange(isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) {
        // Listed before OnEnable, so that components enabled by that hook come after this one.
        WorldState<HookLists>().Enlist(*this);
        Guarded("OnEnable", this, [this] { OnEnable(); });
    } else {
        Guarded("OnDisable", this, [this] { OnDisable(); });
    }
}

void Component::TearDown() {
    // Marked first, so that nothing the hooks do can enable the component again or tear it down
    // twice.
    if (std::exchange(isDying, true)) return;
    StopAllRoutines();
    if (std::exchange(isRunning, false)) Guarded("OnDisable", this, [this] { OnDisable(); });
    if (hasWoken) Guarded("OnDestroy", this, [this] { OnDestroy(); });
}

void Component::Bury() {
    if (IsAlive()) Graveyard::Bury(*this, object->sceneId);
}
