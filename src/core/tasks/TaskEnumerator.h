#pragma once

#include <memory>

#include "core/tasks/StatusRoutine.h"
#include "engine/world/Routine.h"

namespace Quarvel::Core {

/// A resumable job that runs until its first finished status; a coroutine may return one directly.
///
///     TaskOf<std::string> ReadGreeting() {
///         TaskOf<std::string> load = LoadText("greeting");
///         while (load.Advance()) {
///             co_yield load.Status();
///         }
///         if (!load.HasSucceeded()) {
///             co_return load.Status();
///         }
///         co_return StatusOf<std::string>::CreateSuccess(load.Data() + "!");
///     }
///
/// Nothing runs before the first `Advance` or `Prime`. Destroying a task destroys its locals, sub-tasks included.
class TaskEnumerator : public IStatusRoutine {
public:
    /// The promise of a coroutine that returns `Result`.
    template <class Result>
    struct Promise : StatusRoutine::promise_type {
        Result get_return_object() {
            return Result(std::make_unique<StatusRoutine>(std::coroutine_handle<Promise>::from_promise(*this), *this));
        }
    };
    using promise_type = Promise<TaskEnumerator>;

    explicit TaskEnumerator(std::unique_ptr<IStatusRoutine> task = nullptr) : task(std::move(task)) {}

    template <std::derived_from<IStatusRoutine> Steps>
    static TaskEnumerator Create(Steps steps) {
        return TaskEnumerator(std::make_unique<Steps>(std::move(steps)));
    }

    /// Makes one step; true while the task is still running.
    bool Advance() override;
    /// Makes the first step now. The next `Advance` then answers true without stepping.
    bool Prime();
    void Dispose() override;

    /// Active with no progress before the first step.
    const TaskEnumeratorStatus& Current() const override;
    const TaskEnumeratorStatus& Status() const { return Current(); }

    bool IsDone() const { return Current().IsDone(); }
    bool IsActive() const { return Current().IsActive(); }
    bool HasError() const { return Current().IsError(); }
    bool HasBeenCanceled() const { return Current().IsCanceled(); }
    bool HasSucceeded() const { return Current().IsSuccess(); }
    const std::any& Data() const { return Current().Data(); }
    const TaskError& Error() const { return Current().Error(); }
    float Progress() const { return Current().Progress(); }

protected:
    IStatusRoutine* Task() const { return task.get(); }
    /// For a subclass whose steps are one of its own coroutines. Such a subclass must not be moved afterwards.
    void SetTask(TaskEnumerator steps) { task = std::move(steps.task); }
    bool IsDisposed() const { return isDisposed; }
    virtual void OnDispose() {}

private:
    bool Step();

    std::unique_ptr<IStatusRoutine> task;
    bool isPrimed = false;
    bool isDisposed = false;
};

namespace Generic {

/// A task that delivers a `T` or fails with a `V`.
template <class T, class V = TaskError>
class TaskEnumerator : public Core::TaskEnumerator {
public:
    using promise_type = Promise<TaskEnumerator>;
    using Core::TaskEnumerator::TaskEnumerator;

    /// A default `T` unless the task has delivered one.
    T Data() const { return TaskEnumeratorStatus<T, V>::DataOf(Current()); }
    V Error() const { return TaskEnumeratorStatus<T, V>::ErrorOf(Current()); }
};

}  // namespace Generic

/// Advances a task once per frame to its end: `co_await RunTask(task)`. The task must outlive the wait.
Routine RunTask(TaskEnumerator& task);
/// The same for a task whose result nobody reads: `StartRoutine(RunTask(Refresh()))`.
Routine RunTask(TaskEnumerator&& task);

}  // namespace Quarvel::Core

using Quarvel::Core::RunTask;
using Quarvel::Core::TaskEnumerator;

template <class T>
using TaskOf = Quarvel::Core::Generic::TaskEnumerator<T>;
