#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/tasks/TaskEnumerator.h"

namespace Quarvel::Core {

using StatusRoutineList = std::vector<std::shared_ptr<IStatusRoutine>>;

/// Advances its members side by side and succeeds once all have ended, whatever they reported.
class Parallel final : public IStatusRoutine {
public:
    explicit Parallel(StatusRoutineList tasks) : tasks(std::move(tasks)) {}

    bool Advance() override;
    const TaskEnumeratorStatus& Current() const override;

private:
    StatusRoutineList tasks;
};

/// Advances its members one after another and succeeds once all have ended, whatever they reported.
class Sequence final : public IStatusRoutine {
public:
    explicit Sequence(const StatusRoutineList& tasks) : tasks(tasks.begin(), tasks.end()) {}

    bool Advance() override;
    const TaskEnumeratorStatus& Current() const override;

private:
    std::deque<std::shared_ptr<IStatusRoutine>> tasks;
};

/// A source of fresh tasks, for work that may have to be done again.
class ITaskEnumeratorFactory {
public:
    virtual ~ITaskEnumeratorFactory() = default;
    virtual TaskEnumerator GetTaskEnumerator() const = 0;
};

/// Makes each task by calling a function.
class TaskEnumeratorFactory final : public ITaskEnumeratorFactory {
public:
    static TaskEnumeratorFactory CreateFactory(std::function<TaskEnumerator()> getRequest);
    TaskEnumerator GetTaskEnumerator() const override { return getRequest(); }

private:
    std::function<TaskEnumerator()> getRequest;
};

namespace TaskEnumeratorExtensions {

template <std::derived_from<IStatusRoutine> Steps>
TaskEnumerator ToTaskEnumerator(Steps self) {
    return TaskEnumerator::Create(std::move(self));
}

TaskEnumerator ToParallel(StatusRoutineList self);
TaskEnumerator ToSequence(const StatusRoutineList& self);

template <std::derived_from<IStatusRoutine> First, std::derived_from<IStatusRoutine> Second>
TaskEnumerator And(First self, Second other) {
    return ToParallel({std::make_shared<First>(std::move(self)), std::make_shared<Second>(std::move(other))});
}

template <std::derived_from<IStatusRoutine> First, std::derived_from<IStatusRoutine> Second>
TaskEnumerator Then(First self, Second other) {
    return ToSequence({std::make_shared<First>(std::move(self)), std::make_shared<Second>(std::move(other))});
}

}  // namespace TaskEnumeratorExtensions
}  // namespace Quarvel::Core
