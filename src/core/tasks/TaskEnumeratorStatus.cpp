/*
 * Builds the statuses that tasks report. The constructor is private, so callers go through the
 * `Create` functions, which pair each state with the data or error that belongs to it. The setters
 * return the status itself, so calls can be chained on a fresh one.
 */
#include "core/tasks/TaskEnumeratorStatus.h"

#include "engine/base/Log.h"

namespace Quarvel::Core {

// Shared by the whole program and not const, so a progress or property set here shows up for
// everyone who reads it.
TaskEnumeratorStatus TaskEnumeratorStatus::Active = CreateActive();
const TaskEnumeratorStatus TaskEnumeratorStatus::Success = CreateSuccess();
const TaskEnumeratorStatus TaskEnumeratorStatus::Canceled = CreateCanceled();

TaskEnumeratorStatus::TaskEnumeratorStatus(TaskEnumeratorState state, std::any data, TaskError error)
    : state(state), data(std::move(data)), error(std::move(error)) {}

TaskEnumeratorStatus TaskEnumeratorStatus::CreateActive() { return TaskEnumeratorStatus(TaskEnumeratorState::Active); }

TaskEnumeratorStatus TaskEnumeratorStatus::CreateSuccess(std::any data) {
    return TaskEnumeratorStatus(TaskEnumeratorState::Success, std::move(data));
}

TaskEnumeratorStatus TaskEnumeratorStatus::CreateError(TaskError error) {
    return TaskEnumeratorStatus(TaskEnumeratorState::Error, {}, std::move(error));
}

TaskEnumeratorStatus TaskEnumeratorStatus::CreateCanceled() {
    return TaskEnumeratorStatus(TaskEnumeratorState::Canceled);
}

TaskEnumeratorStatus& TaskEnumeratorStatus::SetProgress(float newProgress) {
    // This compares addresses, not states: a copy of `Active` can take a progress without the
    // warning.
    if (this == &Active) {
        ::Log::Warning("Setting progression on static Active instance is highly discouraged !");
    }
    progress = newProgress;
    return *this;
}

TaskEnumeratorStatus& TaskEnumeratorStatus::SetProperty(std::string key, std::any value) {
    // A second value under the same key replaces the first, even when its type differs.
    properties.insert_or_assign(std::move(key), std::move(value));
    return *this;
}

// In the other overload a literal would be held as a `const char*`, and `GetProperty<std::string>`
// would return null for it.
TaskEnumeratorStatus& TaskEnumeratorStatus::SetProperty(std::string key, const char* text) {
    return SetProperty(std::move(key), std::any(std::string(text)));
}

}  // namespace Quarvel::Core
