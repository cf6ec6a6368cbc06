/*
 * Groups routines so that they advance as one, side by side or in order. A member leaves its list
 * when its Advance returns false, and an empty list means success.
 */
#include "core/tasks/TaskCombinators.h"

namespace Quarvel::Core {

bool Parallel::Advance() {
    for (auto task = tasks.begin(); task != tasks.end();) {
        // Erasing already yields the next member, so stepping past it as well would skip one.
        task = (*task)->Advance() ? task + 1 : tasks.erase(task);
    }
    return !tasks.empty();
}

const TaskEnumeratorStatus& Parallel::Current() const {
    return tasks.empty() ? TaskEnumeratorStatus::Success : TaskEnumeratorStatus::Active;
}

bool Sequence::Advance() {
    // When a member has ended, the next one is advanced in the same call, so no call goes by
    // without a step while work remains.
    while (!tasks.empty() && !tasks.front()->Advance()) {
        tasks.pop_front();
    }
    return !tasks.empty();
}

const TaskEnumeratorStatus& Sequence::Current() const {
    return tasks.empty() ? TaskEnumeratorStatus::Success : TaskEnumeratorStatus::Active;
}

TaskEnumeratorFactory TaskEnumeratorFactory::CreateFactory(std::function<TaskEnumerator()> getRequest) {
    TaskEnumeratorFactory factory;
    factory.getRequest = std::move(getRequest);
    return factory;
}

TaskEnumerator TaskEnumeratorExtensions::ToParallel(StatusRoutineList self) {
    return TaskEnumerator::Create(Parallel(std::move(self)));
}

TaskEnumerator TaskEnumeratorExtensions::ToSequence(const StatusRoutineList& self) {
    return TaskEnumerator::Create(Sequence(self));
}

}  // namespace Quarvel::Core
