/*
 * Checks named events, delayed callbacks, the state machine and shared state values. Whatever gets
 * called writes a line to a diary, so one assertion can compare both the calls and their order.
 * The event test keeps that diary in WorldState, where components and plain lambdas can both reach
 * it, while the state machine test passes a local one to its states by reference.
 */
#include "core/events/BehaviourExtensions.h"
#include "core/events/GameObjectEvent.h"
#include "core/fsm/FSM.h"
#include "core/fsm/FsmValue.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;
using EventsTest = WorldTest;
using Diary = std::vector<std::string>;

class Listener : public Component {
public:
    static void Describe(TypeBuilder<Listener>& type) {
        type.Method("Ring", &Listener::Ring).Method("Knock", &Listener::Knock);
    }

private:
    void Ring(const std::string& event) { Note("ring", event); }
    void Knock(const std::string& event) { Note("knock", event); }
    void Note(std::string_view how, std::string_view event) {
        WorldState<Diary>().push_back(fmt::format("{} {} {}", Object().Name(), how, event));
    }
};

struct NotedState : FSM::State {
    NotedState(Diary& diary, std::string name) : diary(diary), name(std::move(name)) {}
    void Enter() override {
        diary.push_back("enter " + name);
        // Changes state while this one is still being entered, so a state with a successor is
        // exited without ever writing a "run" line.
        if (next) fsm->ChangeState(next);
    }
    void Execute() override { diary.push_back("run " + name); }
    void Exit() override { diary.push_back("exit " + name); }

    // Held by reference, so the diary has to be declared before the states that write to it.
    Diary& diary;
    std::string name;
    Ref<FSM::State> next;
};

TEST_F(EventsTest, ANamedEventCallsSubscribersThenSendsEveryMessageToEveryTarget) {
    GameObjectEvent event(nullptr, "Unheard", "Won");
    event.OnEventRaised.Subscribe([](const std::string& name) { WorldState<Diary>().push_back(name); });
    const auto first = Spawn<Listener>("A");
    // B registers only for Knock and A registers twice, yet both objects are expected to get both
    // messages, grouped by target rather than by order of registration.
    GameObjectExtensions::RegisterToEvent(first->Object(), event, "Ring", false);
    GameObjectExtensions::RegisterToEvent(Spawn<Listener>("B")->Object(), event, "Knock", false);
    GameObjectExtensions::RegisterToEvent(first->Object(), event, "Knock", false);
    event.RaiseEvent();
    EXPECT_THAT(WorldState<Diary>(), ElementsAre("Won", "A ring Won", "A knock Won", "B ring Won", "B knock Won"));
}

TEST_F(EventsTest, ADelayedCallbackDiesWithItsOwner) {
    const auto kept = Spawn<Listener>();
    const auto hidden = Spawn<Listener>();
    int calls = 0;
    // The amounts differ so that the sum tells who ran: 1 is the kept owner alone, 11 would be
    // both.
    BehaviourExtensions::DoAfterSeconds(*kept, 1, [&] { calls += 1; });
    BehaviourExtensions::DoAfterSeconds(*hidden, 1, [&] { calls += 10; });
    BehaviourExtensions::DoAfterSeconds(*kept, 1, nullptr);
    Wait(0.9f);
    EXPECT_EQ(calls, 0);
    // Hidden at 0.9 s, before its callback is due at 1 s; the next wait ends at about 1.1 s.
    hidden->Object().SetActive(false);
    Wait(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventsTest, AStateMayHandOverFromInsideItsEntryAndIsExitedWithTheMachine) {
    Diary diary;
    NotedState intro(diary, "intro");
    NotedState play(diary, "play");
    intro.next = play;
    const auto machine = Spawn<FSM>();
    machine->ChangeState(intro);
    Step();
    machine->ChangeState(nullptr);
    Step();
    machine->ChangeState(play);
    // No step has passed since play was entered again, so the second visit has no "run play", but
    // destroying the machine must still exit it.
    machine->Object().DestroyNow();
    EXPECT_THAT(diary, ElementsAre("enter intro", "exit intro", "enter play", "run play", "exit play", "enter play",
                                   "exit play"));
}

TEST_F(EventsTest, SharedStateValuesAreKeptByNameAndType) {
    FsmValue<int>::Global("a").SetValue(3);
    EXPECT_EQ(FsmValue<int>::Global("a").Value(), 3);
    // The same name under another type is a separate value and does not see the 3.
    EXPECT_FALSE(FsmValue<bool>::Global("a").Value());
    EXPECT_FALSE(FsmValue<Ref<SceneObject>>::Global("a").IsNone());
}

}  // namespace
