#pragma once

#include <array>
#include <vector>

#include "engine/world/Component.h"

/// The running components that have each recurring hook, in the order in which they were enabled.
class HookLists {
public:
    enum Hook { Start, FixedStep, Frame, LateFrame };

    void Enlist(Component& component);
    /// For `Start`, also those that the start hooks themselves create.
    void Run(Hook hook);

private:
    void Add(Component& component, Hook hook);
    template <Hook hook>
    void RunList();

    std::array<std::vector<Ref<Component>>, 4> lists;
};
