/*
 * Runs small visual helpers (effects, scrolling sheets, clip players, a tilt-driven background, a
 * seeker, a drawn path) in a test world and checks what they show after a known stretch of time.
 * The fixture turns a JSON template into a live object and hands back one component of it. Each
 * world test then advances the clock with Wait or Step and reads the component's state, so the
 * expected values depend on how much time has passed by that point.
 */
#include "core/visual/effects/AutoDestroyParticleSystem.h"
#include "core/visual/motion/AccelerometerBGMovement.h"
#include "core/visual/motion/SeekBehaviour.h"
#include "core/visual/motion/UVAnim.h"
#include "core/visual/ribbons/PathDrawer.h"
#include "engine/animation/ClipPlayer.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;

class MotionHelpersTest : public WorldTest {
protected:
    template <class T>
    Ref<T> Make(std::string json) {
        // The counter gives each template its own name, so one test can make several helpers
        // without their templates clashing.
        const std::string name = fmt::format("Helper{}", ++made);
        AddTemplate(name, std::move(json));
        return Instantiate(name)->GetComponentInChildren<T>();
    }
    Ref<PathDrawer> MakePath() {
        // The pivots are listed out of order on purpose: by number they lie at x = 0, 2, 4 and 6,
        // while sorting the names as text would put "10" straight after "1".
        return Make<PathDrawer>(R"({"children": {"Path": {"PathDrawer": {}, "children": {
            "10": {"position": [6, 0]}, "1": {}, "3": {"position": [4, 0]}, "2": {"position": [2, 0]}}}}})");
    }

    int made = 0;
};

TEST_F(MotionHelpersTest, ADetachedEffectGoesWhenItsParticlesHave) {
    const auto effect = Make<AutoDestroyParticleSystem>(R"({"children": {"Trail": {"AutoDestroyParticleSystem": {},
        "ParticleSystem": {"loop": true, "emissionRate": 30, "startLifetime": 2}}}})");
    Wait(3);
    const Ref<SceneObject> carrier = effect->Object().Parent();
    // Detaching has to come before the carrier is destroyed, or the effect would go with it.
    // Particles live 2 seconds, so some remain after 1.5 seconds and none after 2.5, although the
    // system was set to loop.
    effect->DetatchFromParent();
    carrier->Destroy();
    Wait(1.5f);
    EXPECT_TRUE(effect);
    Wait(1);
    EXPECT_FALSE(effect);
}

TEST_F(MotionHelpersTest, ASequenceStartsWithTheFirstClipAndThenItsOwnSecondEntry) {
    const auto player =
        Make<ClipPlayer>(R"({"children": {"Root": {}}, "AnimationSequencePlayer": {"sequence": [2, 0, 1],
        "clips": [{"name": "a", "length": 1}, {"name": "b", "length": 1}, {"name": "c", "length": 1}]}})");
    std::string order;
    // Sampling starts half a second in, so each look falls in the middle of a one-second clip.
    // Clip 0 plays first, not the sequence's entry 2; then come entries 0 and 1, and the sequence
    // wraps to 2, 0, 1, giving a, a, b, c, a, b.
    Wait(0.5f);
    for (int i = 0; i < 6; ++i, Wait(1)) {
        for (const char* name : {"a", "b", "c"}) order += player->IsPlaying(name) ? name : "";
    }
    EXPECT_EQ(order, "aabcab");
}

TEST_F(MotionHelpersTest, SheetsAreReadFromTheTopLeft) {
    const auto sheet = Make<Renderer>(R"({"SpriteRenderer": {}, "SpriteSheetAnimator": {"uvTieX": 4, "uvTieY": 2}})");
    const auto once = Make<UVAnim>(R"({"SpriteRenderer": {}, "UVAnim": {"horizTileCount": 4, "playOnce": true}})");
    Wait(0.2f);
    EXPECT_TRUE(once->IsPlaying());
    Step(10);
    EXPECT_EQ(sheet->OwnMaterial()->GetTextureOffset(), Vec2(0.25f, 0));
    EXPECT_FALSE(once->IsPlaying());
    // A strip of four tiles moves by 0.25 a tile, so one played once rests on its last tile at 3 *
    // 0.25 and does not return to 0.
    EXPECT_EQ(once->GetComponent<Renderer>()->OwnMaterial()->GetTextureOffset(), Vec2(0.75f, 0));
}

TEST_F(MotionHelpersTest, HelpersWithNothingToPlayDoNothing) {
    const auto player = Make<ClipPlayer>(R"({"SpriteRenderer": {}, "MeshAnimator": {}, "AnimEvents": {},
        "UVAnim": {"horizTileCount": 0}, "SpriteSheetAnimator": {"uvTieX": 0},
        "AnimationSequencePlayer": {"clips": [{"name": "a", "events": [[0.1, "ActivateGameObj", "Nobody"],
                                                                      [0.1, "PlayAudioSource", "Nothing"]]}]},
        "children": {"Root": {}}})");
    Wait(1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(MotionHelpersTest, ALevelDeviceShowsTheMiddleOfTheBackgroundClip) {
    const auto player = Make<ClipPlayer>(R"({"AccelerometerBGMovement": {},
        "ClipPlayer": {"clips": [{"name": "IceLoop", "tracks": {"": {"position.x": [[0, 0], [2, 10]]}}}]}})");
    Wait(0.5f);
    // Played by the clock, the clip would stand at 2.5 after half a second. Half of its 2 seconds
    // gives 5, so the tilt picks the moment shown.
    EXPECT_NEAR(player->Object().LocalPosition().x, 5, 1e-3);
}

TEST(AccelerometerTiltTest, AnOvershootingPullStaysAtTheEdgeOfTheLoop) {
    struct Case {
        float pull;
        float share;
    };
    // The shares fit 0.5 + asin(pull) / 60 with the angle in degrees: -0.25 is about -14.48
    // degrees, giving 0.2587. Pulls of 1.5 and -7 lie outside the domain of asin and must still
    // end at 1 and 0, not at NaN.
    for (const Case c : {Case{0, 0.5f}, Case{0.5f, 1}, Case{-0.25f, 0.2587f}, Case{1.5f, 1}, Case{-7, 0}}) {
        EXPECT_NEAR(AccelerometerBGMovement::TiltShare(c.pull, 30), c.share, 1e-3) << "pull " << c.pull;
    }
}

TEST_F(MotionHelpersTest, ASeekerTurnsToItsTargetAtASteadySpeed) {
    const auto seeker = Make<SeekBehaviour>(R"({"SeekBehaviour": {}})");
    Step();
    seeker->targetPosition = {1000, 0, 0};
    Wait(1);
    EXPECT_NEAR(seeker->currentVelocity.x, 20, 0.01f);
    EXPECT_NEAR(seeker->Object().Up().x, 1, 0.01f);
}

TEST_F(MotionHelpersTest, ThePathsNewestStepGrowsFromOnePivotToTheNext) {
    const Ref<PathDrawer> path = MakePath();
    int finished = 0;
    path->onAnimFinished.Subscribe([&] { ++finished; });
    path->InitLineAnimation(3);
    path->DoLineAnimation();
    Wait(0.5f);
    // Halfway through the step to pivot 3, the lit line's tip is midway between x = 2 and x = 4,
    // and the unlit line begins at that same point.
    EXPECT_NEAR(path->lineRendererOn->GetVertex(2).x, 3, 1e-3);
    EXPECT_NEAR(path->lineRendererOff->GetVertex(0).x, 3, 1e-3);
    Wait(1);
    EXPECT_EQ(finished, 1);

    const MeshData& ahead = path->lineRendererOff->GetComponent<MeshRenderer>()->SharedMesh()->Data();
    EXPECT_THAT(ahead.triangles, ElementsAre(0, 1, 3, 0, 3, 2));
    EXPECT_LT(glm::distance(ahead.vertices.at(3), Vec3(6, 0.04f, 0.0125f)), 1e-4);
}

TEST_F(MotionHelpersTest, APathWithTooFewPivotsHasNoStepToAnimate) {
    const Ref<PathDrawer> path = MakePath();
    path->onAnimFinished.Subscribe([] { ADD_FAILURE(); });
    // Levels 0 and 1 have no earlier pivot to grow from, and 5 is past the four pivots. The wait
    // is as long as the one in which a real step finishes, so a wrong announcement would be
    // caught.
    for (const int lastLevel : {0, 1, 5}) {
        path->InitLineAnimation(lastLevel);
        path->DoLineAnimation();
        Wait(1.5f);
    }
}

}  // namespace
