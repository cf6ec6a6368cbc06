#pragma once

#include <coroutine>

#include "core/tasks/TaskEnumeratorStatus.h"

namespace Quarvel::Core {

/// Work that is advanced one step at a time and has a status after each.
class IStatusRoutine {
public:
    virtual ~IStatusRoutine() = default;

    /// False when there was no step left to make.
    virtual bool Advance() = 0;
    virtual const TaskEnumeratorStatus& Current() const = 0;
    /// Gives the work up, releasing what it holds.
    virtual void Dispose() {}
    /// No routine can be rewound; this throws.
    [[noreturn]] void Reset();
};

/// A coroutine that `co_yield`s a status for each step and must `co_return` its last.
class StatusRoutine final : public IStatusRoutine {
public:
    struct promise_type {
        StatusRoutine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(TaskEnumeratorStatus status);
        void return_value(TaskEnumeratorStatus status);
        void unhandled_exception() { throw; }
        /// A task waits by yielding a status, never by `co_await`.
        void await_transform() = delete;

        StatusRoutine* owner = nullptr;
    };

    StatusRoutine(std::coroutine_handle<> frame, promise_type& promise) : frame(frame), promise(&promise) {}
    StatusRoutine(StatusRoutine&& other) noexcept;
    ~StatusRoutine() override { Dispose(); }

    bool Advance() override;
    /// Active with no progress before the first step.
    const TaskEnumeratorStatus& Current() const override { return current; }
    void Dispose() override;

private:
    std::coroutine_handle<> frame;
    promise_type* promise;
    TaskEnumeratorStatus current = TaskEnumeratorStatus::CreateActive();
    bool isStepping = false;
    bool isDisposed = false;
};

}  // namespace Quarvel::Core
