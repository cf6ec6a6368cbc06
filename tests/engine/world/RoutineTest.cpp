/*
 * Runs coroutines on a component frame by frame and checks when they wake, in what order, and what
 * happens when they or their owner end. Note tags a line with the frame number, so "a@3" was
 * written in frame 3. The fixture's small routines wait, count, follow a handle, raise a flag or
 * fail, and the tests combine them. ScopeExit guards note when a coroutine's frame is destroyed,
 * whether it finished or was stopped.
 */
#include "support/WorldTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Runner : public Component {};

class RoutineTest : public WorldTest {
protected:
    // Ends the world while journal still exists: guards of waiting routines write to it, and
    // members are gone before a base class destructor runs.
    ~RoutineTest() override { world.reset(); }

    void Note(std::string_view what) { journal.push_back(fmt::format("{}@{}", what, Time::Frame())); }

    Routine Sleep(std::string name, float seconds) {
        const ScopeExit guard([&] { Note(name + " released"); });
        co_await Seconds{seconds};
        Note(name);
    }
    Routine Count(int* steps) {
        for (;; ++*steps) co_await NextFrame{};
    }
    Routine Follow(RoutineHandle other) {
        co_await other;
        Note("follower");
    }
    Routine DoThenWait(Callback action) {
        const ScopeExit guard([&] { Note("released"); });
        co_await NextFrame{};
        action();
        Note("went on");
        // A routine ended by its own action gets as far as this wait. The child's guard notes
        // nothing then, so the child's body has not begun.
        co_await Sleep("child", 0);
        Note("never");
    }
    Routine WaitFor(std::string name, const bool* flag) {
        // The lambda captures nothing and reads the flag through the pointer, so the flag must
        // live until the wait ends.
        const FrameWhen raised{[](const void* raisedFlag) noexcept { return *static_cast<const bool*>(raisedFlag); },
                               flag};
        co_await raised;
        Note(name);
    }
    Routine RaiseAfter(bool* flag, int frames) {
        for (int frame = 0; frame < frames; ++frame) co_await NextFrame{};
        *flag = true;
        Note("raised");
    }
    Routine Fail() {
        co_await NextFrame{};
        throw std::runtime_error("tripped");
    }
    Routine CatchOnce() {
        try {
            co_await Fail();
        } catch (const std::runtime_error&) {
            Note("caught");
        }
        co_await Fail();
    }

    Ref<Runner> runner = Spawn<Runner>();
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(RoutineTest, WaitsEndByDeadlineAndThenInStartOrder) {
    runner->StartRoutine(Sleep("a", 0.1f));
    runner->StartRoutine(Sleep("b", 0.1f));
    // c starts last of the three sleepers but has the earliest deadline, so it leads in frame 3,
    // and its follower comes straight after it.
    runner->StartRoutine(Follow(runner->StartRoutine(Sleep("c", 0.09f))));
    // An empty handle counts as finished, so this follower runs through in frame 0.
    runner->StartRoutine(Follow({}));
    runner->SetEnabled(false);
    Step(5);
    EXPECT_THAT(journal, ElementsAre("follower@0", "c@3", "c released@3", "follower@3", "a@3", "a released@3", "b@3",
                                     "b released@3"));
}

TEST_F(RoutineTest, AConditionIsAskedInTheRoutinesTurnFromTheNextFrameOn) {
    bool flag = false;
    const bool alwaysTrue = true;
    runner->StartRoutine(WaitFor("before", &flag));
    // The flag goes up in frame 2. By then "before" has had its turn and sees it in frame 3, while
    // "after" sees it in the same frame.
    runner->StartRoutine(RaiseAfter(&flag, 2));
    runner->StartRoutine(WaitFor("after", &flag));
    runner->StartRoutine(WaitFor("at once", &alwaysTrue));
    Step(4);
    EXPECT_THAT(journal, ElementsAre("at once@1", "raised@2", "after@2", "before@3"));
}

TEST_F(RoutineTest, APausedRoutineKeepsItsPlaceWhileItsChildGoesOn) {
    int steps = 0;
    RoutineHandle counter = runner->StartRoutine(Count(&steps));
    RoutineHandle follower = runner->StartRoutine(Follow(runner->StartRoutine(Sleep("child", 0.1f))));
    Step();
    counter.Pause();
    follower.Pause();
    Step(4);
    counter.Resume();
    follower.Resume();
    Step();
    // Frames 1 and 6 count, and those missed in the pause are not made up.
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(journal, ElementsAre("child@3", "child released@3", "follower@6"));
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsToItsNextWaitAndReleasesItsGuards) {
    RoutineHandle self;
    const Callback endings[] = {[&] { self.Stop(); }, [&] { runner->StopAllRoutines(); },
                                [&] { runner->Object().SetActive(false); }, [&] { runner->Object().DestroyNow(); }};
    for (const Callback& ending : endings) {
        Restart();
        journal.clear();
        runner = Spawn<Runner>();
        self = runner->StartRoutine(DoThenWait(ending));
        Step(3);
        EXPECT_FALSE(self.IsRunning());
        EXPECT_THAT(journal, ElementsAre("went on@1", "released@1"));
    }
}

TEST_F(RoutineTest, AnOwnersEndReleasesGuardsAndWaiters) {
    Spawn<Runner>()->StartRoutine(Follow(runner->StartRoutine(Sleep("sleeper", 10))));
    runner->Object().Destroy();
    Step(3);
    // The other runner owns the follower, so it lives on and is let go one frame later.
    EXPECT_THAT(journal, ElementsAre("sleeper released@1", "follower@2"));
    EXPECT_FALSE(runner->StartRoutine(Sleep("late", 0)).IsRunning());
}

TEST_F(RoutineTest, AFailurePassesToTheAwaitingRoutineAndIsLoggedAtTheTop) {
    // CatchOnce awaits Fail directly, so the exception reaches its try block; the second one
    // escapes and is logged. Follow awaits a handle, which tells it of the end but passes on no
    // exception.
    runner->StartRoutine(Follow(runner->StartRoutine(CatchOnce())));
    Step(3);
    EXPECT_THAT(journal, ElementsAre("caught@1", "follower@2"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Runner on Object] a routine failed: tripped")));
}
