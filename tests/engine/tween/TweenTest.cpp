/*
 * Checks tweens by stepping the world frame by frame and reading the target's values or counting
 * callbacks. The expected numbers rest on frames of a thirtieth of a second, so 0.1 seconds is
 * three frames and 0.2 is six. Tweens run on after their handle is discarded; a handle is kept
 * where a test has to stop a tween or ask about it.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;

class Starter : public Component {
public:
    void Finish() { ++finished; }

    int finished = 0;
};
REGISTER_TYPE(Starter, Component);

class TweenTest : public WorldTest {
protected:
    float X() const { return object->LocalPosition().x; }

    Ref<SceneObject> object = SceneObject::Create("Target");
};

TEST(EaseTest, FollowsTheUsualShapes) {
    // Worked by hand from the usual formulas: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and
    // InCirc at 0.6 is 1 - 0.8 = 0.2. OutBack passes 1 on its way, OutBounce first touches 1 at
    // 1/2.75, and Step holds 0 until the end.
    const struct {
        Ease ease;
        float time, amount;
    } cases[] = {{Ease::InSine, 0.5f, 0.2929f},   {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutCubic, 0.25f, 0.0625f},
                 {Ease::InCirc, 0.6f, 0.2f},      {Ease::OutExpo, 0.1f, 0.5f},      {Ease::OutBack, 0.5f, 1.0877f},
                 {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::Step, 0.99f, 0}};
    for (const auto& [ease, time, amount] : cases) EXPECT_NEAR(ApplyEase(ease, time), amount, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactlyOnItsGoal) {
    std::vector<std::int64_t> frames;
    const auto note = [&] { frames.push_back(Time::Frame()); };
    Tween::On(object, 0.2f).LocalPosition({0.7f, 0, 0}).Delay(0.1f).OnStart(note).OnComplete(note);
    Step(2);
    // Moved during the three frames of delay, so the tween must read its start when the delay
    // ends. Three frames later it is halfway from 0.1 to 0.7, at 0.4.
    object->SetLocalPosition({0.1f, 0, 0});
    Step(4);
    EXPECT_NEAR(X(), 0.4f, 1e-4);
    Step(10);
    EXPECT_EQ(X(), 0.7f);
    EXPECT_THAT(frames, ElementsAre(3, 9));
}

TEST_F(TweenTest, OutlivesItsStarterAndRunsOnAnInactiveTarget) {
    int finished = 0;
    {
        Starter* starter = Spawn<Starter>().Get();
        // Destroying the starter cancels neither callback. They run in the order added, so the
        // second reads the count after Finish has raised it to 1.
        Tween::On(object, 0.2f).LocalScale(2).OnComplete(starter, &Starter::Finish).OnComplete(starter, [&, starter] {
            finished = starter->finished;
        });
        starter->Object().DestroyNow();
    }
    object->SetActive(false);
    Wait(0.3f);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, EndsInSilenceWithItsTargetOrWhenStopped) {
    const auto fail = [] { ADD_FAILURE(); };
    const Ref<SceneObject> other = SceneObject::Create("Other");
    const Ref<Starter> component = Spawn<Starter>();
    // The target is destroyed from inside the tween's own update, which must end the tween without
    // completing it.
    Tween::On(object, 0.2f).LocalScale(2).OnUpdate([&] { object->DestroyNow(); }).OnComplete(fail);
    Tween::On(other, 0.2f).LocalScale(2).OnComplete(fail);
    Tween::On(component.Get(), 0.2f).OnComplete(fail);
    Tween stopped = Tween::On(component->Object(), 0.2f).OnComplete(fail);
    // It targets the object rather than the component, so removing the component must leave it
    // running. Its thirty frames outlast the twelve stepped here.
    const Tween spared = Tween::On(component->Object(), 1);
    Step(3);
    Tween::StopAllOn(other);
    component->RemoveComponentNow();
    stopped.Stop();
    Wait(0.3f);
    // Stopped after three of six frames, the scale stays halfway from 1 to 2 instead of jumping to
    // either end.
    EXPECT_NEAR(other->LocalScale().x, 1.5f, 1e-4);
    EXPECT_TRUE(spared);
    EXPECT_EQ(Tween::CountRunning(), 1);
}

TEST_F(TweenTest, StepsOfASequenceFollowEachOtherWithCallbacksBetween) {
    Tween::On(object, 0.1f)
        .LocalPositionAxis(0, 1)
        .OnComplete([&] {
            // The second step reads its start after this callback, so it runs from 10 to 20 and is
            // at 15 after three of its six frames. It drives x alone, so y keeps the 5.
            object->SetLocalPosition({10, 5, 0});
        })
        .Then(0.2f)
        .LocalPositionAxis(0, 20);
    Step(6);
    EXPECT_NEAR(X(), 15, 1e-3);
    Step(3);
    EXPECT_EQ(object->LocalPosition(), Vec3(20, 5, 0));
}

TEST_F(TweenTest, ASequenceTellsItsWholeLengthWithDelaysAndLoops) {
    const Tween sequence = Tween::On(object, 0.1f).LocalScale(0).Delay(0.05f).Then(0.2f).LocalScale(1).Loops(3);
    // The delay counts once and Loops repeats just the step it follows: 0.05 + 0.1 + 0.6 = 0.75.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.05f + 0.1f + 0.2f * 3);
    EXPECT_EQ(Tween::On(object, 0.1f).Loops(Tween::forever).Duration(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Tween().Duration(), 0);
    const float duration = sequence.Duration();
    int frames = 0;
    // The cap keeps a sequence that never ends from hanging the test.
    for (; sequence.IsRunning() && frames < 100; ++frames) Step();
    EXPECT_NEAR(static_cast<float>(frames) * frameSeconds, duration, frameSeconds);
}

TEST_F(TweenTest, LoopsAndShakesComeBackToTheStart) {
    Tween::On(object, 0.1f).LocalScale(2).Loops(2, LoopMode::BackAndForth);
    Tween::On(object, 0.2f).LocalPosition({2, 0, 0}).Shake(0.5f, 4 * frameSeconds);
    Step();
    // The swing starts at 1 and fades evenly over six frames, with four frames to a full swing:
    // the first frame is a peak at 5/6, the third a trough at -1/2, and the sixth rests at 0.
    EXPECT_NEAR(X(), 5.0f / 6, 1e-3);
    Step(2);
    EXPECT_NEAR(X(), -0.5f, 1e-3);
    EXPECT_NEAR(object->LocalScale().x, 2, 1e-3);
    Step(3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturns) {
    const Ref<SpriteRenderer> sprite = object->AddComponent<SpriteRenderer>();
    Tween::On(object, 0.1f).Alpha(0).From().Delay(0.1f);
    // No frame has passed: From applies its value at the call, ahead of the delay, and the tween
    // then returns to the alpha it found.
    EXPECT_EQ(sprite->Alpha(), 0);
    Wait(0.2f);
    EXPECT_EQ(sprite->Alpha(), 1);
}

TEST_F(TweenTest, RotateByGoesAllTheWayRound) {
    Tween::On(object, 0.2f).RotateBy({360, 0, 0});
    Step(3);
    // Half of the turn leaves the object upside down. Blending between the start and end
    // orientations would not move it, since they are the same.
    EXPECT_NEAR(object->Up().y, -1, 1e-3);
}

TEST_F(TweenTest, AFailingSetterIsReportedOnceAndStopsOnlyItsOwnTween) {
    Tween::On(object, 0.1f).Value(0, 1, [](float) { throw std::runtime_error("broken"); });
    Tween::On(object, 0.1f).LocalPosition({1, 0, 0});
    Wait(0.1f);
    // Three frames pass but one error is reported, so the tween is dropped at its first failure.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(X(), 1);
}

}  // namespace
