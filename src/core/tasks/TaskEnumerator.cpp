/*
 * Steps a wrapped routine until its status is no longer active, and offers `RunTask` to do that
 * once per frame. `Advance` and `Prime` share `Step`, which answers false for an empty task.
 */
#include "core/tasks/TaskEnumerator.h"

namespace Quarvel::Core {
namespace {

// Taking the task by value puts it in the coroutine's own frame; a reference to the caller's
// temporary would dangle after the first wait.
Routine RunOwnedTask(TaskEnumerator task) {
    while (task.Advance()) {
        co_await NextFrame{};
    }
}

}  // namespace

// The exchange clears the flag, so a single call after `Prime` skips its step, even if the primed
// step already finished the task.
bool TaskEnumerator::Advance() { return std::exchange(isPrimed, false) || Step(); }

bool TaskEnumerator::Prime() {
    isPrimed = true;
    return Step();
}

bool TaskEnumerator::Step() { return task && task->Advance() && task->Current().IsActive(); }

void TaskEnumerator::Dispose() {
    // The flag is set before the inner task is disposed, so a nested or repeated call returns at
    // once and `OnDispose` runs once.
    if (std::exchange(isDisposed, true)) {
        return;
    }
    if (task) {
        task->Dispose();
    }
    OnDispose();
}

const TaskEnumeratorStatus& TaskEnumerator::Current() const {
    static const TaskEnumeratorStatus notStarted = TaskEnumeratorStatus::CreateActive();
    return task ? task->Current() : notStarted;
}

Routine RunTask(TaskEnumerator& task) {
    while (task.Advance()) {
        co_await NextFrame{};
    }
}

Routine RunTask(TaskEnumerator&& task) { return RunOwnedTask(std::move(task)); }

}  // namespace Quarvel::Core
