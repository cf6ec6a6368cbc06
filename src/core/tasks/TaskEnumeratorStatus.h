#pragma once

#include <any>
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Quarvel::Core {

enum class TaskEnumeratorState { Active, Success, Error, Canceled };

/// Why a task failed: a plain message, or a record of the task's own choosing that has a `ToString()`.
class TaskError {
public:
    TaskError() = default;
    TaskError(std::string message) : value(message), text(std::move(message)) {}
    TaskError(const char* message) : TaskError(std::string(message)) {}

    template <class Record>
    requires requires(const Record& record) {
        { record.ToString() } -> std::convertible_to<std::string>;
    }
    TaskError(const Record& record) : value(record), text(record.ToString()) {}

    explicit operator bool() const { return value.has_value(); }
    const std::string& ToString() const { return text; }

    /// The record, or null when the error is of another type.
    template <class Record>
    const Record* As() const {
        return std::any_cast<Record>(&value);
    }

private:
    std::any value;
    std::string text;
};

/// What a task reports after each step: running with a progress, finished with data, failed or cancelled.
class TaskEnumeratorStatus {
public:
    /// Ready-made statuses. To report a progress, start from `CreateActive()` instead.
    static TaskEnumeratorStatus Active;
    static const TaskEnumeratorStatus Success;
    static const TaskEnumeratorStatus Canceled;

    static TaskEnumeratorStatus CreateActive();
    static TaskEnumeratorStatus CreateSuccess(std::any data = {});
    static TaskEnumeratorStatus CreateError(TaskError error);
    static TaskEnumeratorStatus CreateCanceled();

    TaskEnumeratorState State() const { return state; }
    const std::any& Data() const { return data; }
    const TaskError& Error() const { return error; }

    bool IsDone() const { return !IsActive(); }
    bool IsActive() const { return state == TaskEnumeratorState::Active; }
    bool IsSuccess() const { return state == TaskEnumeratorState::Success; }
    bool IsError() const { return state == TaskEnumeratorState::Error; }
    bool IsCanceled() const { return state == TaskEnumeratorState::Canceled; }

    /// 1 once done; until then whatever was set, unclamped.
    float Progress() const { return IsDone() ? 1.0f : progress; }
    TaskEnumeratorStatus& SetProgress(float newProgress);

    TaskEnumeratorStatus& SetProperty(std::string key, std::any value);
    /// Stores a literal as a `std::string`, which is what its reader will ask for.
    TaskEnumeratorStatus& SetProperty(std::string key, const char* text);

    /// Null when the key has no entry of that type.
    template <class T>
    const T* GetProperty(std::string_view key) const {
        const auto entry = properties.find(key);
        return entry == properties.end() ? nullptr : std::any_cast<T>(&entry->second);
    }

private:
    explicit TaskEnumeratorStatus(TaskEnumeratorState state, std::any data = {}, TaskError error = {});

    TaskEnumeratorState state;
    std::any data;
    TaskError error;
    float progress = 0;
    std::map<std::string, std::any, std::less<>> properties;
};

namespace Generic {

/// A status whose data is a `T` and whose error is a `V`.
template <class T, class V = TaskError>
class TaskEnumeratorStatus : public Core::TaskEnumeratorStatus {
    using Untyped = Core::TaskEnumeratorStatus;

public:
    TaskEnumeratorStatus(Untyped status) : Untyped(std::move(status)) {}

    static TaskEnumeratorStatus CreateSuccess(T payload) { return Untyped::CreateSuccess(std::move(payload)); }
    static TaskEnumeratorStatus CreateError(const V& error) { return Untyped::CreateError(error); }

    /// The data of any status, or a default `T` when it has none.
    static T DataOf(const Untyped& status) { return status.Data().has_value() ? std::any_cast<T>(status.Data()) : T{}; }

    /// The error of any status, or a default `V` when it has none of that type.
    static V ErrorOf(const Untyped& status) {
        if constexpr (std::same_as<V, TaskError>) {
            return status.Error();
        } else {
            const V* error = status.Error().template As<V>();
            return error ? *error : V{};
        }
    }

    T Data() const { return DataOf(*this); }
    V Error() const { return ErrorOf(*this); }
};

}  // namespace Generic
}  // namespace Quarvel::Core

using Quarvel::Core::TaskEnumeratorStatus;
using Quarvel::Core::TaskError;

template <class T>
using StatusOf = Quarvel::Core::Generic::TaskEnumeratorStatus<T>;
