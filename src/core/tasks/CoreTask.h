#pragma once

#include <functional>

#include "core/tasks/StatusRoutine.h"
#include "engine/Engine.h"

namespace Quarvel::Core {

/// Steps a routine to its very end, paying no heed to the statuses that it yields.
class CoreTask {
public:
    static std::shared_ptr<CoreTask> Wrap(StatusRoutine task) { return std::make_shared<CoreTask>(std::move(task)); }

    CoreTask() = default;
    explicit CoreTask(StatusRoutine task) : task(std::make_shared<StatusRoutine>(std::move(task))) {}
    virtual ~CoreTask() = default;

    /// Makes the first step now. The next `Advance` then answers true without stepping.
    bool Prime();
    virtual bool Advance();
    /// Throws: only a `CoreTaskResetable` can start over.
    virtual void Reset();
    void Stop();

    bool IsDone() const { return done; }
    /// Null without a routine.
    const TaskEnumeratorStatus* Current() const { return task ? &task->Current() : nullptr; }

protected:
    void Restart(StatusRoutine newTask);

private:
    bool Step();

    std::shared_ptr<StatusRoutine> task;
    bool isPrimed = false;
    bool done = false;
};

/// A task that never ends by itself, and takes a new routine from its provider on each reset.
class CoreTaskResetable : public CoreTask {
public:
    using Provider = std::function<StatusRoutine()>;

    static std::shared_ptr<CoreTaskResetable> WrapResetable(Provider taskProvider);

    CoreTaskResetable() = default;
    explicit CoreTaskResetable(Provider taskProvider);

    bool Advance() override;
    void Reset() final;

private:
    Provider taskProvider;
};

/// A component that runs tasks and can wait for them all.
class CoreBehaviour : public Component {
public:
    void AddBlocking(StatusRoutine task) { AddBlocking(CoreTask::Wrap(std::move(task))); }
    void AddBlocking(const std::shared_ptr<CoreTask>& task);
    void AddBlocking(RoutineHandle handle) { blocking.push_back(std::move(handle)); }

    /// An empty handle when the task ended in its first step.
    RoutineHandle AddNonBlocking(StatusRoutine task) { return AddNonBlocking(CoreTask::Wrap(std::move(task))); }
    RoutineHandle AddNonBlocking(const std::shared_ptr<CoreTask>& task);

    bool ShouldWait() const { return !blocking.empty(); }
    void PurgeNonBlocking();
    Routine Wait(bool waitNonBlocking);

private:
    static Routine Run(std::shared_ptr<CoreTask> task);

    std::vector<RoutineHandle> blocking;
    std::vector<std::shared_ptr<CoreTask>> nonblocking;
};

}  // namespace Quarvel::Core
