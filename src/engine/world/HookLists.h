#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/world/Component.h"

/// The running components that have each recurring hook, in the order in which they were enabled.
class HookLists {
public:
    enum Hook { Start, FixedStep, Frame, LateFrame };

    void Enlist(Component& component);
    /// For `Start`, also those that the start hooks themselves create.
    void Run(Hook hook);

    /// From inside its own late-frame hook: a component that has nothing to do in that hook until further notice
    /// leaves the list, and is given the mark of its place in it.
    std::optional<std::uint64_t> SitOutLateFrames(Component& component);
    /// Puts it back in its place, before `Run` next calls the hook: also in this frame's round, if its turn is still
    /// to come. A component that is to be disabled is put back first, so that the list lets go of it as it would have.
    void RejoinLateFrames(Component& component, std::uint64_t place);

private:
    struct Entry {
        Ref<Component> component;
        /// Rises with each addition, so that a list is in the order of its marks.
        std::uint64_t place = 0;
    };

    void Add(Component& component, Hook hook);
    template <Hook hook>
    void RunList();

    std::array<std::vector<Entry>, 4> lists;
    std::uint64_t nextPlace = 0;
    /// During a round of late-frame hooks: the entries before `kept` have been kept, and that at `turn` is called.
    std::size_t kept = 0;
    std::size_t turn = 0;
    bool isInLateRound = false;
    bool isTurnSittingOut = false;
};
