/*
 * Runs particle systems through simulated time and compares counts and positions with values
 * worked out by hand. Make builds the template from a few JSON fields and must come before
 * anything that uses system. Views takes a snapshot of the particles as they would be drawn.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/WorldTest.h"

namespace {

class ParticleSystemTest : public WorldTest {
protected:
    void Make(std::string_view fields) {
        // Doubled braces are literal ones to fmt; the single pair takes the fields. The child
        // "Floor" lies one unit below the emitter.
        AddTemplate("Effect",
                    fmt::format(R"({{"ParticleSystem": {{{}}}, "children": {{"Floor": {{"position": [0, -1, 0]}}}}}})",
                                fields));
        system = Instantiate("Effect")->GetComponent<ParticleSystem>();
    }
    std::vector<ParticleView> Views() const {
        std::vector<ParticleView> views;
        system->Snapshot(views);
        return views;
    }

    Ref<ParticleSystem> system;
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndPlaysUntilTheLastParticleIsGone) {
    // Emission runs from 0.5 to 1.5 seconds. It gives 20 whole particles of the 20.5 and a burst
    // of 5, so 25 at 1.6 seconds. The last dies by 3.5, before the final check at 3.6.
    Make(R"("startDelay": 0.5, "duration": 1, "emissionRate": 20.5, "bursts": [{"count": 5}], "startLifetime": 2)");
    Wait(0.4f);
    EXPECT_EQ(system->ParticleCount(), 0);
    Wait(1.2f);
    EXPECT_EQ(system->ParticleCount(), 25);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    Wait(2);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopBurstsOnEveryLapUpToItsLimit) {
    // Laps begin at 0, 0.5 and 1, which makes three bursts or 12 particles at 1.2 seconds. Two
    // more laps would make 20, but the limit stops them at 14.
    Make(R"("loop": true, "duration": 0.5, "bursts": [{"count": 4}], "startLifetime": 9, "maxParticles": 14)");
    Wait(1.2f);
    EXPECT_EQ(system->ParticleCount(), 12);
    Wait(1);
    EXPECT_EQ(system->ParticleCount(), 14);
    system->Object().SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheEmitter) {
    Make(R"("shape": "Cone", "direction": [1, 0, 0], "startSpeed": 2, "gravity": 8, "startSize": 1,
            "sizeOverLife": [[0, 1], [1, 0]], "colorOverLife": [[0, "#FFFFFF"], [1, "#FFFFFF00"]])");
    system->Emit(1);
    Wait(0.5f);
    system->Object().SetPosition({10, 0, 0});
    const ParticleView view = Views().at(0);
    // Half a second at speed 2 gives 1 along x, and gravity gives 8 * 0.5 * 0.5 / 2 = 1 downwards.
    // The emitter's later move to x = 10 leaves the particle where it was.
    EXPECT_LT(glm::distance(view.position, Vec3(1, -1, 0)), 1e-3);
    EXPECT_NEAR(view.size, 0.5f, 1e-3);
    EXPECT_NEAR(view.color.a, 0.5f, 1e-3);
    // The space is applied when the snapshot is taken, so the living particle now counts from the
    // emitter: 10 + 1.
    system->space = ParticleSpace::Local;
    EXPECT_NEAR(Views().at(0).position.x, 11, 1e-3);
}

TEST_F(ParticleSystemTest, ParticlesBounceOnTheFloor) {
    Make(R"("startSpeed": 0, "gravity": 8, "startLifetime": 5, "floor": "Floor", "bounce": 0.5)");
    system->Emit(1);
    Wait(0.7f);
    // It reaches the floor after 0.5 seconds at speed 4 and leaves at 2. After 0.2 seconds more it
    // is 0.4 - 0.16 = 0.24 above -1.
    EXPECT_NEAR(Views().at(0).position.y, -0.76f, 1e-3);
    Wait(3);
    EXPECT_EQ(Views().at(0).position.y, -1);
}

TEST_F(ParticleSystemTest, LeavesTheRandomSourceOfTheRulesAlone) {
    // A copy, so drawing from it leaves the real source untouched. Equal next numbers mean that
    // the particles drew none from the rules.
    RandomSource before = Random::Rules();
    Make(R"("emissionRate": 100, "startSpeed": [1, 2])");
    Wait(0.5f);
    EXPECT_GT(system->ParticleCount(), 0);
    EXPECT_EQ(Random::Rules().Next(), before.Next());
}

}  // namespace
