#pragma once

#include <memory>
#include <vector>

#include "engine/world/Routine.h"

class Component;

/// Resumes the world's routines when their waits are over.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    /// Those waiting for a frame, in start order; then the timed ones, by deadline and start order.
    void ResumeDue();
    void ResumeEndOfFrame();

    static void Stop(RoutineState& state);

private:
    static void Step(const std::shared_ptr<RoutineState>& state);

    std::vector<std::shared_ptr<RoutineState>> routines;
    /// The lists of one round of resuming, emptied, so that each frame need not allocate them anew.
    std::vector<std::shared_ptr<RoutineState>> spareTimed;
    std::vector<std::shared_ptr<RoutineState>> spareDue;
};
