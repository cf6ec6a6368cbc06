/*
 * Checks when each kind of singleton is created, refused, kept or ended. Steward counts its
 * awakenings and can be told to throw while leaving, and EarlyCaller asks for it during its own
 * waking. The tests end instances by destroying them, loading a scene, quitting or restarting the
 * world, then ask again to see whether a new one is made.
 */
#include "core/singletons/IndestructibleSingletonBehaviour.h"
#include "core/singletons/Singleton.h"
#include "core/singletons/VantleSingleton.h"
#include "support/WorldTest.h"

namespace Castle {

class Steward : public SingletonBehaviour<Steward> {
public:
    int awakenings = 0;
    bool failsToLeave = false;

private:
    // Counts through Instance() instead of directly, so the singleton must already be findable
    // when its own hook runs.
    void OnSingletonAwake() override { ++Instance()->awakenings; }
    void OnSingletonDestroy() override {
        if (failsToLeave) throw std::runtime_error("stuck");
    }
};

class EarlyCaller : public Component {
public:
    void OnWake() override { found = Steward::Instance(); }
    Ref<Steward> found;
};

class Porter : public IndestructibleSingletonBehaviour<Porter> {};
class Cook : public VantleSingleton<Cook> {};
class Gardener : public Ombrel::Core::Utils::Singleton<Gardener> {};

REGISTER_TYPE(Steward, Component);
REGISTER_TYPE(EarlyCaller, Component);

using SingletonTest = WorldTest;

TEST_F(SingletonTest, IsMadeOnDemandAndAgainAfterItsEnd) {
    EXPECT_FALSE(Steward::Exists());
    const Ref first = Steward::Instance();
    EXPECT_EQ(first->Object().Name(), "Castle.Steward");
    EXPECT_EQ(first, Steward::Instance());
    EXPECT_EQ(first->awakenings, 1);

    // The hook will throw during destruction. That must be reported as one error and still clear
    // the instance, or the next Instance() would return the dead one.
    first->failsToLeave = true;
    first->Object().DestroyNow();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Steward::Exists());
    EXPECT_NE(first, Steward::Instance());

    Restart();
    EXPECT_FALSE(Steward::Exists());
}

TEST_F(SingletonTest, OneThatIsStillAsleepIsWokenEarlyAndASecondIsRefused) {
    const auto hall = SceneObject::Create("Hall");
    // Keeps everything added below asleep until the hall is switched on. The caller is added
    // first, so its OnWake asks for a Steward that has not been woken yet.
    hall->SetActive(false);
    const auto caller = SceneObject::Create("Caller", hall)->AddComponent<EarlyCaller>();
    const auto first = SceneObject::Create("First", hall)->AddComponent<Steward>();
    const auto second = SceneObject::Create("Second", hall)->AddComponent<Steward>();
    hall->SetActive(true);
    Step();
    EXPECT_EQ(caller->found, first);
    // Woken early by the caller's request, and not a second time when its own turn came.
    EXPECT_EQ(first->awakenings, 1);
    EXPECT_FALSE(second);
    // The refused component tests false, but the Ref still lets its counter be read: its hook
    // never ran.
    EXPECT_EQ(second->awakenings, 0);
    EXPECT_EQ(first, Steward::Instance());
}

TEST_F(SingletonTest, OnlyAnIndestructibleOneSurvivesASceneLoad) {
    AddScene("Empty", "{}");
    const auto gate = SceneObject::Create("Gate");
    // Placed under a parent that the load destroys, so the porter has to survive without it.
    const auto porter = SceneObject::Create("Porter", gate)->AddComponent<Porter>();
    Steward::Instance();
    LoadScene("Empty");
    EXPECT_FALSE(gate);
    EXPECT_FALSE(Steward::Exists());
    EXPECT_EQ(porter, Porter::Instance());
}

TEST_F(SingletonTest, TheOlderKindsStopCreatingOnceEnded) {
    const auto cook = Cook::Instance();
    // A second Cook brings a warning and leaves the first in charge, whereas a second Gardener
    // shows only when Instance() is called, which then throws.
    Spawn<Cook>();
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_EQ(Cook::Instance(), cook);
    cook->Object().DestroyNow();
    EXPECT_FALSE(Cook::Instance());

    EXPECT_FALSE(Gardener::IsInstanceValid());
    EXPECT_EQ(Gardener::Instance()->Object().Name(), "Gardener");
    world->Quit();
    EXPECT_FALSE(Gardener::Instance());

    // Lifts the ban on creating that the destruction and the quit left behind.
    Restart();
    EXPECT_TRUE(Cook::Instance());
    Spawn<Gardener>();
    Spawn<Gardener>();
    EXPECT_THROW(Gardener::Instance(), std::logic_error);
}

}  // namespace Castle
