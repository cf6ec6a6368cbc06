/*
 * Records the hooks that components receive in one shared journal and compares its lines, order
 * included, with what the world should have done. A Witness writes its object's name and the hook,
 * then runs the action a test has stored under that hook, which is how tests spawn, destroy or
 * rouse things in mid-frame. A Napper records its late frames and can leave and rejoin their list.
 * The journal outlives a single test, so the fixture clears it first, and the Take functions empty
 * it as they read.
 */
#include "engine/world/HookLists.h"
#include "support/WorldTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> journal;

/// Writes down each of its hooks, and runs whatever the test has put on it.
class Witness : public Component {
public:
    // Registered by name so that BroadcastMessage can reach it.
    static void Describe(TypeBuilder<Witness>& type) { type.Method("Note", &Witness::Note); }

    void Note(const std::string& hook) {
        // Written before the action runs, so whatever the action causes is listed after its cause:
        // "A frame", then "B wake".
        journal.push_back(Object().Name() + ' ' + hook);
        if (const auto action = actions.find(hook); action != actions.end()) action->second();
    }

    std::map<std::string, Callback> actions;
    Ref<Witness> other;

private:
    void OnWake() override { Note("wake"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
};

REGISTER_TYPE(Witness, Component);

/// Leaves the late-frame hooks while it is idle, as an emitter does between its bursts.
class Napper : public Component {
public:
    // Clears the place as it reads it, so a second call, or one made while the component is still
    // in the list, does nothing.
    void Rouse() {
        if (const std::optional<std::uint64_t> at = std::exchange(place, std::nullopt))
            WorldState<HookLists>().RejoinLateFrames(*this, *at);
    }

    bool isIdle = false;

private:
    void OnLateFrame() override {
        journal.push_back(Object().Name() + " late");
        // The returned place stands for this component's turn and has to be handed back on
        // rejoining, which brings it back to that turn and not to the end of the list.
        if (isIdle) place = WorldState<HookLists>().SitOutLateFrames(*this);
    }
    // Being switched off ends the idle spell: the place is handed back, and none is left over for
    // a later Rouse.
    void OnDisable() override { Rouse(); }

    std::optional<std::uint64_t> place;
};

REGISTER_TYPE(Napper, Component);

class LifecycleTest : public WorldTest {
protected:
    LifecycleTest() { journal.clear(); }
    ~LifecycleTest() override { world.reset(); }

    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
    // Takes the whole journal, so the lines of other hooks are dropped for good.
    static std::vector<std::string> TakeLateHooks() {
        std::vector<std::string> late;
        std::ranges::copy_if(TakeJournal(), std::back_inserter(late),
                             [](const std::string& line) { return line.ends_with(" late"); });
        return late;
    }
};

// The Ref is taken by value because a coroutine keeps its parameters in its own frame, which
// outlives the call that starts it.
Routine NoteLater(Ref<Witness> witness) {
    co_await NextFrame{};
    witness->Note("routine");
    co_await EndOfFrame{};
    witness->Note("end");
}

}  // namespace

TEST_F(LifecycleTest, AFrameRunsInOrderAndNewcomersWaitForTheNext) {
    const Ref<Witness> a = Spawn<Witness>("A");
    const Ref<Witness> doomed = Spawn<Witness>("D");
    // D has woken in Spawn already; what this prevents is its start and its frame hooks.
    doomed->SetEnabled(false);
    a->StartRoutine(NoteLater(a));
    a->actions["frame"] = [&] {
        // B wakes inside Spawn, but its start waits for the next frame. Destroy is put off until
        // after the late hooks, so the Ref to D still holds here.
        Spawn<Witness>("B");
        doomed->Object().Destroy();
        EXPECT_TRUE(doomed);
    };

    // The callback marks where drawing falls: after the late hooks and the put-off destruction,
    // and before routines that wait for EndOfFrame.
    world->Step(frameSeconds, [] { journal.emplace_back("draw"); });

    EXPECT_THAT(TakeJournal(), ElementsAre("A wake", "D wake", "A start", "A fixed", "A frame", "B wake", "A routine",
                                           "A late", "D destroy", "draw", "A end"));
    a->Object().SetActive(false);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("B start", "B fixed", "B fixed", "B frame", "B late"));
}

TEST_F(LifecycleTest, AComponentThatSitsOutLateFramesComesBackToItsOwnTurn) {
    const Ref<Napper> first = Spawn<Napper>("N1");
    const Ref<Witness> middle = Spawn<Witness>("W");
    const Ref<Napper> last = Spawn<Napper>("N2");
    first->isIdle = last->isIdle = true;
    Step();
    EXPECT_THAT(TakeLateHooks(), ElementsAre("N1 late", "W late", "N2 late"));
    Step();
    EXPECT_THAT(TakeLateHooks(), ElementsAre("W late"));

    // Roused in the round, one whose turn has gone by waits for the next frame, and the other comes in this one.
    first->isIdle = last->isIdle = false;
    middle->actions["late"] = [&] {
        last->Rouse();
        first->Rouse();
        middle->actions.clear();
    };
    Step();
    EXPECT_THAT(TakeLateHooks(), ElementsAre("W late", "N2 late"));
    Step();
    EXPECT_THAT(TakeLateHooks(), ElementsAre("N1 late", "W late", "N2 late"));

    // Switched off and on between two frames, it keeps its place, as one that never left would.
    first->isIdle = true;
    Step();
    first->SetEnabled(false);
    first->SetEnabled(true);
    first->isIdle = false;
    // A newcomer that shows where the end of the list is: had N1 joined afresh when switched on,
    // its line would stand between N2 and W2.
    Spawn<Witness>("W2");
    TakeJournal();
    Step();
    EXPECT_THAT(TakeLateHooks(), ElementsAre("N1 late", "W late", "N2 late", "W2 late"));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesAtActivationOrNever) {
    const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
    shelf->SetActive(false);
    SceneObject::Create("A", shelf)->AddComponent<Witness>();
    const Ref<Witness> unwoken = SceneObject::Create("B", shelf)->AddComponent<Witness>();
    // B has not woken, so its end brings no destroy hook either.
    unwoken->Object().DestroyNow();
    EXPECT_FALSE(shelf->BroadcastMessage("Note", "message"));
    EXPECT_FALSE(FindComponent<Witness>());
    EXPECT_THAT(TakeJournal(), IsEmpty());

    // Wake comes with the first activation and is not repeated by the second. There is no start in
    // the journal, because no frame has run.
    shelf->SetActive(true);
    shelf->SetActive(false);
    shelf->SetActive(true);
    EXPECT_TRUE(shelf->BroadcastMessage("Note", "message"));
    EXPECT_THAT(TakeJournal(), ElementsAre("A wake", "A message"));
}

TEST_F(LifecycleTest, ADestroyedObjectStaysReadableUntilItsSceneGoes) {
    AddScene("Empty", "{}");
    const Ref<Witness> held = Spawn<Witness>("Held");
    // A Ref to itself must not keep the component from going when its scene does.
    held->other = held;
    held->Object().SetPosition({1, 2, 3});
    Spawn<Witness>("Loose")->Object().Destroy();
    held->Object().DestroyAfter(0.1f);
    // Two frames fall short of the 0.1 seconds, and the third reaches them.
    Step(2);
    EXPECT_TRUE(held);
    Step();

    EXPECT_TRUE(held == nullptr);
    EXPECT_EQ(held->Object().Position(), Vec3(1, 2, 3));
    // Both destroyed objects still count. Their Refs compare equal to null from then on, but the
    // data stays until the scene is replaced; after that, reading throws as it does for an empty
    // Ref.
    EXPECT_EQ(World::CountEntities(), 2);
    LoadScene("Empty");
    EXPECT_THROW(held->IsEnabled(), std::logic_error);
    EXPECT_THROW(Ref<Witness>()->IsEnabled(), std::logic_error);
    EXPECT_EQ(World::CountEntities(), 0);
}

TEST_F(LifecycleTest, AFailingHookIsNamedAndTheFrameGoesOn) {
    const Ref<Witness> clumsy = Spawn<Witness>("Clumsy");
    // Nothing has set other, so using it throws inside the hook. The error is logged with the
    // component's type and object, and Next still gets its frame.
    clumsy->actions["frame"] = [&] { clumsy->other->Note("never"); };
    Spawn<Witness>("Next");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Witness on Clumsy"), HasSubstr("empty Ref"))));
    EXPECT_THAT(journal, testing::Contains("Next frame"));
}

TEST_F(LifecycleTest, HooksMayDestroyAndRescueDuringADestruction) {
    const Ref<Witness> parent = Spawn<Witness>("Parent");
    const Ref<Witness> child = SceneObject::Create("Child", parent->Object())->AddComponent<Witness>();
    const Ref<SceneObject> rescued = SceneObject::Create("Rescued", parent->Object());
    // The parent is destroyed from inside its child's destruction and so meets a child already on
    // its way out; each must still write a single line.
    child->actions["destroy"] = [&] { parent->Object().DestroyNow(); };
    // Moving to the root from the dying parent's hook takes Rescued out of the subtree in time to
    // survive.
    parent->actions["destroy"] = [&] { rescued->SetParent(nullptr); };
    TakeJournal();

    child->Object().DestroyNow();
    Step();

    EXPECT_THAT(TakeJournal(), ElementsAre("Child destroy", "Parent destroy"));
    EXPECT_THAT(Scenes::Roots(), ElementsAre(rescued));
}

TEST_F(LifecycleTest, ASceneLoadUnloadsThenAnnouncesThenWakesThenStarts) {
    AddScene("Hall", R"({"children": {"A": {"Witness": {}}, "B": {"Witness": {}}}})");
    AddScene("Wing", R"({"children": {"C": {"Witness": {}}}})");
    Spawn<Witness>("Old");
    const Ref<Witness> kept = Spawn<Witness>("Kept");
    kept->Object().KeepAcrossScenes();
    // Switched off so that its own start and frame hooks add no lines; its wake is dropped by
    // TakeJournal below.
    kept->SetEnabled(false);
    Scenes::OnActiveSceneChanged.Subscribe(this,
                                           [](const std::string&, const std::string& to) { journal.push_back(to); });
    TakeJournal();

    // Loads are queued and carried out in order by the next step, so none is done yet. The one
    // that fails does not hold up the others.
    const SceneOperation hall = Scenes::Load("Hall");
    Scenes::Load("Wing", SceneMode::Additive);
    const SceneOperation missing = Scenes::Load("Nowhere");
    EXPECT_FALSE(hall.IsDone());
    Step();

    // Cuts off the later hooks of the same frame. Wing is added beside Hall, so the active scene
    // does not change and its name is not announced.
    journal.resize(8);
    EXPECT_THAT(journal,
                ElementsAre("Old destroy", "Hall", "A wake", "B wake", "A start", "B start", "C wake", "C start"));
    EXPECT_TRUE(hall.IsDone() && !hall.HasFailed() && missing.HasFailed() && kept);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Hall", "Wing"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(LifecycleTest, QuitSendsPauseFirstAndOnlyOnce) {
    Spawn<Witness>("A");
    world->Quit();
    world->Quit();
    EXPECT_THAT(TakeJournal(), ElementsAre("A wake", "A pause", "A quit"));
}

TEST_F(LifecycleTest, DelayedCallsFollowGameTimeAndDieWithTheirComponent) {
    const Ref<Witness> a = Spawn<Witness>("A");
    // Delayed calls run on an inactive object too, as the ticks below show.
    a->Object().SetActive(false);
    int ticks = 0;
    a->CallEvery(0.1f, 0.2f, [&] { ++ticks; });
    a->CallAfter(
        0.2f, [] { ADD_FAILURE(); }, "cancelled");
    a->CancelCalls("cancelled");
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(ticks, 0);
    Time::SetScale(1);
    // Ticks fall at 0.1, 0.3 and 0.5 seconds of game time; the second waited at scale 0 adds
    // nothing to it.
    Wait(0.5f);
    EXPECT_EQ(ticks, 3);
    a->RemoveComponentNow();
    Wait(1);
    EXPECT_EQ(ticks, 3);
}

TEST_F(LifecycleTest, ReparentingKeepsThePoseThatIsAskedFor) {
    const Ref<SceneObject> table = SceneObject::Create("Table"), vase = SceneObject::Create("Vase");
    table->SetPosition({10, 0, 0});
    table->SetEulerAngles({0, 90, 0});
    table->SetLocalScale({2, 2, 2});
    vase->SetPosition({10, 0, -4});

    vase->SetParent(table);
    // The vase stands 4 along -z from the table. The table's quarter turn points its x axis to -z
    // and its scale of 2 halves the distance, hence (2, 0, 0); the angle is 0 - 90, read as 270.
    EXPECT_LT(glm::distance(vase->LocalPosition(), Vec3(2, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(vase->LocalEulerAngles(), Vec3(0, 270, 0)), 1e-2f);
    EXPECT_LT(glm::distance(vase->WorldScale(), Vec3(1)), 1e-4f);
    table->SetPosition({0, 1, 0});
    EXPECT_LT(glm::distance(vase->Position(), Vec3(0, 1, -4)), 1e-4f);
    // The vase is already below the table, so this would close a loop.
    EXPECT_THROW(table->SetParent(vase), std::logic_error);
    vase->SetParent(nullptr, Keep::LocalPose);
    EXPECT_LT(glm::distance(vase->Position(), Vec3(2, 0, 0)), 1e-4f);
}
