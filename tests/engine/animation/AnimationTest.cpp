/*
 * Plays small clips on a puppet and checks what they leave in its transforms, fields and recorded
 * words. The fixture registers the clips hop and idle, and MakePlayer() or MakeAnimator() builds
 * the puppet with the component under test. ClipPlayer plays clips that are named directly, while
 * Animator picks its states from triggers and values. In both, time advances only through Step()
 * and Wait(), so poses and events can be worked out from the key times.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The target the clips act on. It records each word said, so a test can check which events ran and
// in what order.
class Puppet : public Component {
public:
    // Clips find these members by name, as in Puppet.glow or the event Say, so the names here must
    // match the clip texts.
    static void Describe(TypeBuilder<Puppet>& type) {
        type.Field("glow", &Puppet::glow).Field("mood", &Puppet::mood).Method("Say", &Puppet::Say);
    }
    void Say(const std::string& word) {
        // Recorded before the callback runs, because the callback may destroy this object.
        said.push_back(word);
        if (onSay) onSay();
    }

    float glow = 0;
    std::string mood;
    std::vector<std::string> said;
    Callback onSay;
};
REGISTER_TYPE(Puppet, Component);

class AnimationTest : public WorldTest {
protected:
    AnimationTest() {
        // hop lasts 0.4 seconds and plays once, with an event on its first and last moment. idle
        // loops every 0.5 seconds with one event halfway through each lap. The empty track name
        // means the animated object itself.
        Assets::Add(Clip::kind, "hop", R"({"tracks": {
            "Body": {"offset.y": [[0, 0], [0.2, 2], [0.4, 0]], "scale": [[0, 1], [0.4, 3]]},
            "": {"Puppet.glow": [[0, 0], [0.4, 1, "InQuad"]], "Puppet.mood": [[0, "calm"], [0.1, "wild"]]}},
            "events": [[0, "Say", "up"], [0.4, "Say", "down"]]})");
        Assets::Add(Clip::kind, "idle", R"({"wrap": "Loop", "length": 0.5, "events": [[0.25, "Say", "hum"]],
            "tracks": {"Body": {"position.x": [[0, 4]]}}})");
    }

    template <class T>
    Ref<T> Make(std::string_view component) {
        // Body rests at y = 1, which keeps an offset track apart from an absolute one. The
        // component's text is pasted in as a JSON member, so each caller supplies its own key.
        AddTemplate(
            "Puppet",
            fmt::format(R"({{"Puppet": {{}}, {}, "children": {{"Body": {{"position": [0, 1, 0]}}}}}})", component));
        puppet = Instantiate("Puppet")->GetComponent<Puppet>();
        body = puppet->Object().FindChild("Body");
        return puppet->GetComponent<T>();
    }
    Ref<ClipPlayer> MakePlayer() { return Make<ClipPlayer>(R"("ClipPlayer": {"clips": ["hop", "idle"]})"); }
    // The first state listed is the starting one. Hop returns to Idle through next, and Dead needs
    // both of its conditions.
    Ref<Animator> MakeAnimator() {
        return Make<Animator>(R"("Animator": {"graph": {"returnToRest": true,
            "states": {"Idle": "idle", "Hop": {"clip": "hop", "when": "Hop", "next": "Idle"},
                       "Dead": {"clip": "hop", "speed": 2}},
            "transitions": [{"to": "Dead", "when": {"hp": 3, "Hurt": true}, "fade": 0.1}]}})");
    }

    Ref<Puppet> puppet;
    Ref<SceneObject> body;
};

TEST_F(AnimationTest, AClipDrivesTransformsAndFieldsAndCallsEachEventOnce) {
    const Ref<ClipPlayer> player = MakePlayer();
    player->Play("hop");
    Wait(0.2f);
    // The rest height of 1 plus the offset of 2 at its peak. glow is halfway through InQuad, 0.5
    // squared or 0.25, while mood has no values in between and switches at its key.
    EXPECT_NEAR(body->LocalPosition().y, 3, 1e-3);
    EXPECT_NEAR(puppet->glow, 0.25f, 1e-3);
    EXPECT_EQ(puppet->mood, "wild");
    Wait(0.2f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(body->LocalPosition().y, 1, 1e-5);
    // A clip that has finished leaves its last values in place, so the scale stays at 3.
    EXPECT_EQ(body->LocalScale(), Vec3(3));
    EXPECT_THAT(puppet->said, ElementsAre("up", "down"));
}

TEST_F(AnimationTest, QueuedClipsWaitTheirTurnAndLoopsCallTheirEventsOnEveryLap) {
    const Ref<ClipPlayer> player = MakePlayer();
    // At this speed several laps pass in very few frames. The hums fall at 0.25, 0.75 and 1.25
    // seconds of clip time, and none may be lost between frames.
    player->State("idle").speed = 40;
    player->Queue("hop");
    player->Queue("idle");
    Wait(0.4f);
    EXPECT_TRUE(player->IsPlaying("idle"));
    Step();
    EXPECT_THAT(puppet->said, ElementsAre("up", "down", "hum", "hum", "hum"));
}

TEST_F(AnimationTest, ACrossFadeBlendsFromThePresentPose) {
    MakePlayer()->CrossFade("idle", 0.2f);
    Wait(0.1f);
    // Half of the 0.2 second fade has passed, so x lies midway between its present 0 and the
    // clip's 4.
    EXPECT_NEAR(body->LocalPosition().x, 2, 1e-3);
}

TEST_F(AnimationTest, AnEventMayStartAnotherClipOrDestroyTheObject) {
    const Ref<ClipPlayer> player = MakePlayer();
    player->State("hop").speed = 100;
    // The first word switches to idle from inside hop's own event, after which hop must not go on
    // to say down. The next word destroys the object in the middle of its update, so there is no
    // second hum.
    puppet->onSay = [&] { player->IsPlaying("hop") ? player->Play("idle") : player->Object().DestroyNow(); };
    player->Play("hop");
    Wait(2);
    EXPECT_THAT(puppet->said, ElementsAre("up", "hum"));
}

TEST_F(AnimationTest, MistakesNameTheClipAndThePlace) {
    Assets::Add(Clip::kind, "typo", R"({"tracks": {"Body": {"sclae": [[0, 1]]}}})");
    // A misspelt property fails the load as a whole, so the mistake shows up before anything
    // plays.
    EXPECT_FALSE(Assets::Load<Clip>("typo"));
    const Ref<ClipPlayer> player = MakePlayer();
    player->Play("dance");
    body->DestroyNow();
    player->Play("idle");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("typo.clip: tracks/Body:sclae"), HasSubstr("no clip \"dance\""),
                                          HasSubstr("no child \"Body\"")));
}

TEST_F(AnimationTest, ATriggerIsUsedUpAndTheStateReturnsWithThePoseAtRest) {
    const Ref<Animator> animator = MakeAnimator();
    animator->SetTrigger("Hop");
    animator->SetInteger("unasked", 7);
    Wait(0.2f);
    EXPECT_EQ(animator->CurrentState().name, "Hop");
    // Taking the transition clears the trigger, so Hop cannot start again by itself. The value
    // nobody asks for is simply kept.
    EXPECT_FALSE(animator->GetBool("Hop"));
    EXPECT_EQ(animator->GetInteger("unasked"), 7);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 1e-3);
    Wait(0.3f);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    // idle drives neither scale nor mood, so without returnToRest they would keep hop's last
    // values, 3 and wild.
    EXPECT_EQ(body->LocalScale(), Vec3(1));
    EXPECT_EQ(puppet->mood, "");
    EXPECT_THAT(puppet->said, ElementsAre("up", "down"));
}

TEST_F(AnimationTest, ValuesLeadThroughAFadeToAStateWhoseTimePassesOne) {
    const Ref<Animator> animator = MakeAnimator();
    animator->SetInteger("hp", 3);
    Step();
    // One of the two conditions is not enough.
    EXPECT_FALSE(animator->IsInTransition());
    animator->SetBool("Hurt", true);
    Step();
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_EQ(animator->NextState().name, "Dead");
    Wait(1);
    EXPECT_EQ(animator->CurrentState().name, "Dead");
    // The length counts the state's speed: 0.4 seconds at speed 2 last 0.2. The clip does not
    // loop, yet its time runs on past 1, to more than 5 after a second.
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 0.2f);
    EXPECT_GT(animator->CurrentState().normalizedTime, 5);

    // Switching the object off and on clears the values and returns the animator to its first
    // state.
    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    EXPECT_EQ(animator->GetInteger("hp"), 0);
    EXPECT_FALSE(animator->GetBool("Hurt"));
    Step();
    EXPECT_EQ(animator->CurrentState().name, "Idle");
}

// An animator whose clip is over sits out the animation phase, and is handed the frames it missed when it is read or
// woken: it must come to the very bits of one that is animated in every frame.
TEST_F(AnimationTest, AnAnimatorThatRestsKeepsTheClockOfOneAnimatedInEveryFrame) {
    const auto make = [this](std::string_view name, std::string_view transition) {
        AddTemplate(name, fmt::format(R"({{"Puppet": {{}}, "children": {{"Body": {{}}}}, "Animator": {{"speed": 1.3,
            "graph": {{"states": {{"Dead": {{"clip": "hop", "speed": 2}}, "Idle": "idle"}},
                       "transitions": [{{"to": "Idle", "when": "Rise", "fade": 0}}, {}]}}}}}})",
                                      transition));
        return Instantiate(name)->GetComponent<Animator>();
    };
    // Only the first rests: a way out that waits for a time keeps the second animated.
    const Ref<Animator> resting = make("Resting", R"({"to": "Idle", "when": "Never"})");
    const Ref<Animator> animated = make("Animated", R"({"to": "Idle", "after": 10000})");
    // This one rests as well, but it is read in every frame of the loop below and so catches up a
    // frame at a time, while the first catches up on everything at once.
    const Ref<Animator> watched = make("Watched", R"({"to": "Idle", "when": "Never"})");
    const auto expectSameClocks = [&] {
        const float time = animated->CurrentState().normalizedTime;
        // Compared exactly, not nearly: adding the missed frames up in another way would round
        // differently.
        EXPECT_EQ(resting->CurrentState().normalizedTime, time);
        EXPECT_EQ(watched->CurrentState().normalizedTime, time);
    };
    // Frames of uneven lengths, and more of them than the phase keeps a record of.
    for (int frame = 0; frame < 1500; ++frame) {
        // The factor runs from 0.5 to 1.7 frames over a cycle of seven, so catching up with an
        // average length would not match.
        world->Step(frameSeconds * (0.5f + static_cast<float>(frame % 7) / 5));
        EXPECT_EQ(watched->CurrentState().name, "Dead");
    }
    expectSameClocks();
    EXPECT_GT(animated->CurrentState().normalizedTime, 100);

    // Woken, each takes its way out in the same frame, and a disabled one stops its clock where it was.
    resting->SetTrigger("Rise");
    animated->SetTrigger("Rise");
    watched->SetEnabled(false);
    const float stopped = watched->CurrentState().normalizedTime;
    Step();
    EXPECT_EQ(resting->CurrentState().name, "Idle");
    EXPECT_EQ(animated->CurrentState().name, "Idle");
    EXPECT_EQ(resting->CurrentState().normalizedTime, animated->CurrentState().normalizedTime);
    Step(3);
    EXPECT_EQ(watched->CurrentState().normalizedTime, stopped);
}

TEST_F(AnimationTest, AStateSpeedSetWhileRunningChangesOnlyThatStateOfThatAnimator) {
    const Ref<Animator> animator = MakeAnimator();
    const Ref<Animator> other = Instantiate("Puppet")->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(animator->StateSpeed("Hop"), 1);
    // Four times the speed cuts the 0.4 second clip to 0.1. The other animator comes from the same
    // template and must keep its own speed.
    animator->SetStateSpeed("Hop", animator->StateSpeed("Hop") * 4);
    animator->SetTrigger("Hop");
    other->SetTrigger("Hop");
    // Only two frames, so that the faster Hop is still running when it is read.
    Step(2);
    EXPECT_EQ(animator->CurrentState().name, "Hop");
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 0.1f);
    EXPECT_NEAR(other->CurrentState().normalizedTime, 2 * frameSeconds / 0.4f, 1e-3);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 4 * other->CurrentState().normalizedTime, 1e-3);
    EXPECT_FLOAT_EQ(animator->StateSpeed("Dead"), 2);

    animator->SetStateSpeed("Nowhere", 2);
    // A speed of 0 is refused with an error, as is an unknown state, and the earlier speed of 4
    // stays in force.
    animator->SetStateSpeed("Hop", 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("above 0")));
    EXPECT_FLOAT_EQ(animator->StateSpeed("Hop"), 4);
}

}  // namespace
