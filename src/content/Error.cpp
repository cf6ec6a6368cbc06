/*
 * Builds the statuses that content tasks yield and end with, and converts failures between the
 * library's `Error`, `TaskError` and exceptions.
 */
#include "content/Error.h"

#include <fmt/core.h>

#include <system_error>

namespace Quarvel::ContentManager {

Error Error::Cast(const TaskError& error) {
    if (const Error* own = error.As<Error>()) return *own;
    // A foreign error keeps its text, but its code becomes `Other`.
    return {error ? error.ToString() : "Unknown error"};
}

std::string Error::ToString() const { return fmt::format("[Error: Code={0}, Message={1}]", EnumName(code), message); }

int ExceptionUtils::GetErrorCode(const std::exception& failure) {
    const auto* systemFailure = dynamic_cast<const std::system_error*>(&failure);
    // Keeps the low 16 bits: 0x80070070 gives 0x70, which is 112.
    return systemFailure ? systemFailure->code().value() & 0xFFFF : 0;
}

TaskEnumeratorStatus Running(float progress) { return TaskEnumeratorStatus::CreateActive().SetProgress(progress); }

TaskEnumeratorStatus Failure(std::string message, ErrorCode code) { return Failure(Error{std::move(message), code}); }

TaskEnumeratorStatus Failure(const TaskError& error) { return TaskEnumeratorStatus::CreateError(error); }

// A task that is still running also counts as success here.
TaskEnumeratorStatus OutcomeOf(const TaskEnumerator& task) {
    return task.HasError() || task.HasBeenCanceled() ? task.Status() : TaskEnumeratorStatus::Success;
}

}  // namespace Quarvel::ContentManager
