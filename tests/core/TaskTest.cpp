/*
 * Checks how coroutine tasks advance, finish, deliver data, combine, dispose, reset and run on a
 * CoreBehaviour. Three small coroutines supply the work: Work yields a given number of active
 * statuses and ends in a chosen one, Greet turns such a task into a typed one, and Count raises a
 * counter that the test can watch. Advance() answers true while there is a step to handle, so most
 * expectations are numbers of advances.
 */
#include "core/tasks/CoreTask.h"
#include "core/tasks/TaskCombinators.h"
#include "support/WorldTest.h"

namespace {

using namespace Quarvel::Core;
using TaskTest = WorldTest;

struct Mishap {
    std::string ToString() const { return "mishap " + std::to_string(code); }
    int code = 0;
};

// The pointer is never used in the body, but the coroutine keeps its own copy of the parameter for
// as long as it exists, which the disposal test measures.
TaskEnumerator Work(int activeSteps, TaskEnumeratorStatus last, std::shared_ptr<int> /*held*/ = nullptr) {
    for (int step = 0; step < activeSteps; ++step) {
        co_yield TaskEnumeratorStatus::CreateActive().SetProgress(0.4f).SetProperty("phase", "digging");
    }
    co_return last;
}

TaskOf<std::string> Greet(TaskEnumeratorStatus outcome) {
    TaskEnumerator work = Work(1, outcome);
    while (work.Advance()) co_yield work.Status();
    // Returns the failed status in place of data, so the caller still finds the original error.
    if (!work.HasSucceeded()) co_return work.Status();
    co_return StatusOf<std::string>::CreateSuccess("hello");
}

// Raises the counter before comparing: from 0 with 3 steps it yields at 1 and 2 and ends at 3. The
// counter is a reference, so it must outlive the routine, and whatever it already holds counts
// towards the steps.
StatusRoutine Count(int steps, int& made) {
    while (++made < steps) co_yield TaskEnumeratorStatus::Active;
    co_return TaskEnumeratorStatus::Success;
}

// Runs the task to its end. The advance that reaches the final status answers false and is not
// counted.
int CountAdvances(TaskEnumerator& task) {
    int advances = 0;
    while (task.Advance()) ++advances;
    return advances;
}

TEST_F(TaskTest, RunsUntilItsFirstFinishedStatus) {
    TaskEnumerator task = Work(3, TaskEnumeratorStatus::CreateError(Mishap{7}));
    EXPECT_TRUE(task.IsActive());
    EXPECT_EQ(task.Progress(), 0);
    ASSERT_TRUE(task.Advance());
    EXPECT_EQ(task.Progress(), 0.4f);
    EXPECT_EQ(*task.Status().GetProperty<std::string>("phase"), "digging");
    EXPECT_EQ(task.Status().GetProperty<std::string>("other"), nullptr);
    // Three active steps less the one already taken; the next advance brings the error.
    EXPECT_EQ(CountAdvances(task), 2);
    EXPECT_TRUE(task.HasError());
    EXPECT_EQ(task.Error().As<Mishap>()->code, 7);
    EXPECT_EQ(task.Error().ToString(), "mishap 7");
    // Progress reads 1 for a finished task even though it failed.
    EXPECT_EQ(task.Progress(), 1);
    EXPECT_FALSE(task.Advance());
}

TEST_F(TaskTest, APrimedTaskAnswersTrueOnceEvenWhenFinished) {
    TaskEnumerator task = Work(0, TaskEnumeratorStatus::Success);
    // Prime() takes the first step ahead of time and reports that the task is already over. The
    // next Advance() still answers true once, so a loop around it gets to see that status.
    EXPECT_FALSE(task.Prime());
    EXPECT_TRUE(task.HasSucceeded());
    EXPECT_EQ(CountAdvances(task), 1);
}

TEST_F(TaskTest, ATypedTaskDeliversItsDataOrPassesOnAFailure) {
    auto good = Greet(TaskEnumeratorStatus::Success);
    auto bad = Greet(TaskEnumeratorStatus::CreateError("no"));
    const auto runner = Spawn<CoreBehaviour>();
    // The routines work on these two locals, which are read again below, so both must stay alive
    // until the steps are done.
    runner->StartRoutine(RunTask(good));
    runner->StartRoutine(RunTask(bad));
    EXPECT_TRUE(good.IsActive());
    Step(2);
    EXPECT_EQ(good.Data(), "hello");
    EXPECT_EQ(bad.Data(), "");
    EXPECT_EQ(bad.Error().ToString(), "no");
}

TEST_F(TaskTest, DisposingReleasesWhatTheTaskHolds) {
    const auto held = std::make_shared<int>();
    TaskEnumerator task = Work(5, TaskEnumeratorStatus::Success, held);
    task.Advance();
    // One owner is the test, the other the suspended coroutine. With four of its five active steps
    // left, only Dispose() can release the second.
    EXPECT_EQ(held.use_count(), 2);
    task.Dispose();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(task.Advance());
}

TEST_F(TaskTest, CombinatorsIgnoreTheirMembersFailures) {
    using namespace TaskEnumeratorExtensions;
    const auto failure = TaskEnumeratorStatus::CreateError("no");
    // Members run side by side, so 2 and 4 steps take 4 advances, and the one that fails early
    // neither stops the other nor marks the result.
    TaskEnumerator together = And(Work(2, failure), Work(4, TaskEnumeratorStatus::Success));
    EXPECT_EQ(CountAdvances(together), 4);
    EXPECT_TRUE(together.HasSucceeded());
    // Steps add up here, 0 + 2, and the second task starts although the first has failed.
    TaskEnumerator inTurn = Then(Work(0, failure), Work(2, failure));
    EXPECT_EQ(CountAdvances(inTurn), 2);
    EXPECT_TRUE(inTurn.HasSucceeded());
}

TEST_F(TaskTest, OnlyAResetableTaskStartsOver) {
    using namespace TaskEnumeratorExtensions;
    int made = 0;
    StatusRoutine routine = Count(3, made);
    EXPECT_THROW(routine.Reset(), std::logic_error);
    TaskEnumerator task = Work(1, TaskEnumeratorStatus::Success);
    EXPECT_THROW(task.Reset(), std::logic_error);
    TaskEnumerator together = And(Work(1, TaskEnumeratorStatus::Success), Work(1, TaskEnumeratorStatus::Success));
    EXPECT_THROW(together.Reset(), std::logic_error);
    const auto plain = CoreTask::Wrap(Count(3, made));
    EXPECT_THROW(plain->Reset(), std::logic_error);

    int runs = 0;
    // Takes a function that makes the routine, since a coroutine cannot be rewound. It is called
    // once on wrapping and once more for each Reset().
    const auto resetable = CoreTaskResetable::WrapResetable([&] {
        ++runs;
        return Count(2, made);
    });
    EXPECT_EQ(runs, 1);
    made = 0;
    while (!resetable->IsDone()) resetable->Advance();
    EXPECT_EQ(made, 2);
    resetable->Reset();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(resetable->IsDone());
    // The counter is shared between runs; left at 2, the new routine would raise it to 3 and end
    // at once.
    made = 0;
    while (!resetable->IsDone()) resetable->Advance();
    EXPECT_EQ(made, 2);
}

TEST_F(TaskTest, ABehaviourWaitsForItsBlockingTasksAndOnRequestForTheRest) {
    const auto runner = Spawn<CoreBehaviour>();
    int blocking = 0;
    int background = 0;
    runner->AddBlocking(Count(3, blocking));
    runner->AddNonBlocking(Count(9, background));
    // Adding a task already runs it to its first yield, without a step of the world.
    EXPECT_EQ(blocking, 1);
    const RoutineHandle some = runner->StartRoutine(runner->Wait(false));
    ASSERT_TRUE(StepUntil([&] { return !some; }));
    EXPECT_EQ(blocking, 3);
    // Nine rounds against three leave the background task unfinished when the first wait ends,
    // which shows that it was not waited for.
    EXPECT_LT(background, 9);
    const RoutineHandle all = runner->StartRoutine(runner->Wait(true));
    ASSERT_TRUE(StepUntil([&] { return !all; }));
    EXPECT_EQ(background, 9);
}

}  // namespace
