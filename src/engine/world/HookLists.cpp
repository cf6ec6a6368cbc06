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
    // Hooks append to the list as it is walked; those that have stopped running drop out on the way.
    std::vector<Ref<Component>>& list = lists[hook];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (!component) continue;
        if (component->isRunning) Call(*component, hook);
        if (component->isRunning && hook != Start) {
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        } else {
            component->hookLists &= ~(1 << hook);
        }
    }
    list.resize(kept);
}

void HookLists::Add(Component& component, Hook hook) {
    if (component.hookLists & 1 << hook) return;
    component.hookLists |= 1 << hook;
    lists[hook].emplace_back(component);
}

void HookLists::Call(Component& component, Hook hook) {
    struct Entry {
        std::string_view name;
        void (Component::*method)();
    };
    static constexpr Entry entries[] = {{"OnStart", &Component::OnStart},
                                        {"OnFixedStep", &Component::OnFixedStep},
                                        {"OnFrame", &Component::OnFrame},
                                        {"OnLateFrame", &Component::OnLateFrame}};
    if (component.hasStarted == (hook == Start)) return;
    component.hasStarted = true;
    Guarded(entries[hook].name, &component, [&] { (component.*entries[hook].method)(); });
}
