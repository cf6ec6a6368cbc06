#include "engine/world/HookLists.h"

#include <algorithm>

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

std::optional<std::uint64_t> HookLists::SitOutLateFrames(Component& component) {
    const std::vector<Entry>& list = lists[LateFrame];
    if (!isInLateRound || list[turn].component.Peek() != &component) return std::nullopt;
    isTurnSittingOut = true;
    return list[turn].place;
}

void HookLists::RejoinLateFrames(Component& component, std::uint64_t place) {
    std::vector<Entry>& list = lists[LateFrame];
    if (isTurnSittingOut && list[turn].place == place) {
        isTurnSittingOut = false;
        return;
    }
    // In a round, the entries from `kept` up to the turn being taken have been moved out of.
    const auto placed = [](const Entry& entry) { return entry.place; };
    const bool isBeforeTurn = isInLateRound && place < list[turn].place;
    const auto first = list.begin() + (isInLateRound && !isBeforeTurn ? static_cast<std::ptrdiff_t>(turn) + 1 : 0);
    const auto last = isBeforeTurn ? list.begin() + static_cast<std::ptrdiff_t>(kept) : list.end();
    list.insert(std::ranges::lower_bound(first, last, place, {}, placed), Entry{Ref<Component>(component), place});
    if (isBeforeTurn) {
        ++kept;
        ++turn;
    }
}

void HookLists::Add(Component& component, Hook hook) {
    if (component.hookLists & 1 << hook) return;
    component.hookLists |= 1 << hook;
    lists[hook].push_back({Ref<Component>(component), nextPlace++});
}

// Walked many times a frame, so each hook gets a loop of its own that calls the method directly.
template <HookLists::Hook hook>
void HookLists::RunList() {
    static constexpr std::string_view names[] = {"OnStart", "OnFixedStep", "OnFrame", "OnLateFrame"};
    // Hooks append to the list as it is walked; those that have stopped running drop out on the way.
    std::vector<Entry>& list = lists[hook];
    std::size_t localKept = 0;
    std::size_t localTurn = 0;
    // Late-frame hooks may take their component out of the list and put others back, so there the two are shared.
    std::size_t& keptCount = hook == LateFrame ? kept : localKept;
    std::size_t& i = hook == LateFrame ? turn : localTurn;
    keptCount = 0;
    if constexpr (hook == LateFrame) isInLateRound = true;
    for (i = 0; i < list.size(); ++i) {
        Component* component = list[i].component.Get();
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
        if constexpr (hook == LateFrame) {
            if (std::exchange(isTurnSittingOut, false)) continue;  // its mark is still set: it has only stepped out
        }
        if (component->isRunning && hook != Start) {
            if (keptCount != i) list[keptCount] = std::move(list[i]);
            ++keptCount;
        } else {
            component->hookLists &= ~(1 << hook);
        }
    }
    if constexpr (hook == LateFrame) isInLateRound = false;
    list.resize(keptCount);
}
