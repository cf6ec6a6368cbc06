#include "engine/world/HookLists.h"

#include "engine/base/Guarded.h"
#include "engine/types/TypeInfo.h"

void HookLists::Enlist(Component& component) {
    const TypeInfo::Hooks hooks = component.Type().GetHooks();
    if (!component.hasStarted) Add(component, Start);
    if (hooks.fixedStep) Add(component, FixedStep);
    if (hooks.frame) Add(component, Frame);
    if (hooks.lateFrame) Add(component, LateFrame);
}

void HookLists::Run(Hook hook) {
    switch (hook) {
        case Start: return RunList<Start>();
        case FixedStep: return RunList<FixedStep>();
        case Frame: return RunList<Frame>();
        case LateFrame: return RunList<LateFrame>();
    }
}

void HookLists::Add(Component& component, Hook hook) {
    if (component.hookLists & 1 << hook) return;
    component.hookLists |= 1 << hook;
    lists[hook].emplace_back(component);
}

// Walked many times a frame, so each hook gets a loop of its own that calls the method directly.
template <HookLists::Hook hook>
void HookLists::RunList() {
    static constexpr std::string_view names[] = {"OnStart", "OnFixedStep", "OnFrame", "OnLateFrame"};
    // Hooks append to the list as it is walked; those that have stopped running drop out on the way.
    std::vector<Ref<Component>>& list = lists[hook];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (!component) continue;
        if (component->isRunning && component->hasStarted != (hook == Start)) {
            component->hasStarted = true;
            try {
                if constexpr (hook == Start) component->OnStart();
                if constexpr (hook == FixedStep) component->OnFixedStep();
                if constexpr (hook == Frame) component->OnFrame();
                if constexpr (hook == LateFrame) component->OnLateFrame();
            } catch (...) {
                ReportCurrentException(names[hook], component);
            }
        }
        if (component->isRunning && hook != Start) {
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        } else {
            component->hookLists &= ~(1 << hook);
        }
    }
    list.resize(kept);
}
