#pragma once

#include <exception>
#include <string>

#include "core/tasks/TaskEnumerator.h"
#include "engine/base/NamedEnum.h"

namespace Quarvel::ContentManager {

NAMED_ENUM(ErrorCode, Other, UnhandledException, NullReferenceException, StorageImplementationNotFound,
           StorageNotWritable, StorageNotReadable, StorageFull, DataReaderImplementationNotFound,
           DataWriterImplementationNotFound, WWW);

/// Why a content task failed. The library reports failures in a task's last status and does not throw.
struct Error {
    static Error Cast(const TaskError& error);
    std::string ToString() const;

    std::string message;
    ErrorCode code = ErrorCode::Other;
};

namespace ExceptionUtils {
/// The operating system's number for a failed file operation; 0 for any other failure.
int GetErrorCode(const std::exception& failure);
}  // namespace ExceptionUtils

// The statuses that content tasks are made of.
TaskEnumeratorStatus Running(float progress = 0);
TaskEnumeratorStatus Failure(std::string message, ErrorCode code = ErrorCode::Other);
TaskEnumeratorStatus Failure(const TaskError& error);
/// Success, unless the task has failed or been cancelled.
TaskEnumeratorStatus OutcomeOf(const TaskEnumerator& task);

/// Gives a task whose payload is known to be a `T` that type.
template <class T>
TaskOf<T> Delivering(TaskEnumerator task) {
    return TaskOf<T>(std::make_unique<TaskEnumerator>(std::move(task)));
}

}  // namespace Quarvel::ContentManager
