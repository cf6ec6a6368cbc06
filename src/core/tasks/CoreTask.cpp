/*
 * Advances status routines frame by frame and lets a component wait for them. A task added to a
 * CoreBehaviour is primed at once, and Run then makes its remaining steps, one each frame.
 * Blocking work is tracked by routine handle, non-blocking work by the task itself.
 */
#include "core/tasks/CoreTask.h"

namespace Quarvel::Core {

REGISTER_TYPE(CoreBehaviour, Component);

bool CoreTask::Prime() {
    isPrimed = true;
    return Step();
}

// After Prime has made step one, the first call only clears the flag and the second makes step
// two.
bool CoreTask::Advance() { return std::exchange(isPrimed, false) || Step(); }

bool CoreTask::Step() {
    const std::shared_ptr<StatusRoutine> stepping = task;  // the step may stop this task
    try {
        done = !stepping || !stepping->Advance();
    } catch (...) {
        // A routine that throws counts as done, so PurgeNonBlocking can drop its task.
        done = true;
        throw;
    }
    return !done;
}

void CoreTask::Reset() { throw std::logic_error("Resetting this task is not supported"); }

void CoreTask::Stop() {
    isPrimed = false;
    task.reset();
    done = true;
}

void CoreTask::Restart(StatusRoutine newTask) {
    task = std::make_shared<StatusRoutine>(std::move(newTask));
    done = false;
}

std::shared_ptr<CoreTaskResetable> CoreTaskResetable::WrapResetable(Provider taskProvider) {
    return std::make_shared<CoreTaskResetable>(std::move(taskProvider));
}

// Reset is final, so calling it from the constructor cannot bypass an override.
CoreTaskResetable::CoreTaskResetable(Provider taskProvider) : taskProvider(std::move(taskProvider)) { Reset(); }

bool CoreTaskResetable::Advance() {
    // The result is ignored, so that Run goes on and picks up the routine that a later Reset
    // provides.
    CoreTask::Advance();
    return true;
}

void CoreTaskResetable::Reset() {
    Stop();
    if (taskProvider) {
        Restart(taskProvider());
    }
}

void CoreBehaviour::AddBlocking(const std::shared_ptr<CoreTask>& task) {
    if (task->Prime()) {
        AddBlocking(StartRoutine(Run(task)));
    }
}

RoutineHandle CoreBehaviour::AddNonBlocking(const std::shared_ptr<CoreTask>& task) {
    if (!task->Prime()) {
        return {};
    }
    nonblocking.push_back(task);
    return StartRoutine(Run(task));
}

void CoreBehaviour::PurgeNonBlocking() {
    // This goes by IsDone, so a CoreTaskResetable whose routine has ended is dropped too, although
    // Run keeps advancing it.
    std::erase_if(nonblocking, [](const std::shared_ptr<CoreTask>& task) { return task->IsDone(); });
}

Routine CoreBehaviour::Wait(bool waitNonBlocking) {
    while (ShouldWait()) {
        // A copy, because the vector may grow and move its elements during the wait.
        const RoutineHandle last = blocking.back();
        co_await last;
        // Not simply the last one: more may have been added during the wait.
        std::erase_if(blocking, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    }
    if (!waitNonBlocking) {
        PurgeNonBlocking();
        co_return;
    }
    while (!nonblocking.empty()) {
        PurgeNonBlocking();
        co_await NextFrame{};
    }
}

Routine CoreBehaviour::Run(std::shared_ptr<CoreTask> task) {
    while (task->Advance()) {
        co_await NextFrame{};
    }
}

}  // namespace Quarvel::Core
