/*
 * Drives sound events, mixer snapshots and audio sources against simulated time, with clips that
 * state a length but carry no samples. The constructor registers the clip and the two events that
 * the tests post by name. A test then posts or plays, lets time pass with Wait or Step, and asks
 * what is still playing. Expected results therefore follow from clip length, pitch and loop
 * settings alone.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "support/WorldTest.h"

namespace {

/// The clip has no samples, so any attempt to decode it would fail the test.
class SoundTest : public WorldTest {
protected:
    SoundTest() {
        Assets::Add("audio", "second", R"({"seconds": 1, "frequency": 44100})");
        Assets::Add("sound", "once", R"({"clips": ["second"]})");
        Assets::Add("sound", "again", R"({"clips": ["second"], "loop": true, "markers": {"Start": 0, "Half": 0.5}})");
    }

    Ref<SceneObject> owner = SceneObject::Create("Owner");
};

TEST_F(SoundTest, AnEventPlaysForItsLengthOverItsPitchAtAnyTimeScale) {
    // Time stands still for the game, yet the event must run on. One second at half pitch lasts 2
    // s, so it plays at 1.9 s and is over at 2.1 s.
    Time::SetScale(0);
    Sound::SetEventPitch("once", 0.5f);
    Sound::Post("once");
    Wait(1.9f);
    EXPECT_TRUE(Sound::IsPlaying("once"));
    Wait(0.2f);
    EXPECT_FALSE(Sound::IsPlaying("once"));
}

TEST_F(SoundTest, EventsAreToldApartByTheirObject) {
    const Ref<SceneObject> other = SceneObject::Create("Other");
    Sound::Post("once", owner);
    EXPECT_FALSE(Sound::IsPlaying("once", other));
    Sound::Post("once", other);
    Sound::Stop("once", owner);
    EXPECT_FALSE(Sound::IsPlaying("once", owner));
    EXPECT_TRUE(Sound::IsPlaying("once", other));
    // Naming no object stops the event wherever it plays, here on the other object that the
    // previous Stop left alone.
    Sound::Stop("once");
    EXPECT_FALSE(Sound::IsPlaying("once"));
}

TEST_F(SoundTest, OnlyALoopEndsWithItsObject) {
    Sound::Post("once", owner);
    Sound::Post("again", owner);
    owner->Destroy();
    Step(2);
    EXPECT_TRUE(Sound::IsPlaying("once"));
    EXPECT_FALSE(Sound::IsPlaying("again"));
}

TEST_F(SoundTest, MarkersComeOncePerRepeat) {
    std::vector<std::string> labels;
    Sound::Post("again", owner, [&](const std::string& label) { labels.push_back(label); });
    // The clip repeats each second, so Start falls at 0, 1 and 2 s and Half at 0.5 and 1.5 s. The
    // next Half, at 2.5 s, lies beyond the wait.
    Wait(2.2f);
    EXPECT_THAT(labels, testing::ElementsAre("Start", "Half", "Start", "Half", "Start"));
}

TEST_F(SoundTest, PostingDrawsNothingFromTheRulesAndAnUnknownEventOnlyWarns) {
    // A copy taken before posting. Its next number matches the real generator's only if posting
    // drew nothing from it.
    RandomSource untouched = Random::Rules();
    Sound::Post("once");
    Sound::Post("unheard of");
    EXPECT_EQ(Random::Rules().Next(), untouched.Next());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("unheard of")));
}

TEST_F(SoundTest, AnEventKeptAcrossScenesIsReadAgainOnceItsSourceHasChanged) {
    Sound::Post("once");
    Wait(1.1f);
    Assets::ReleaseUnused();  // as a scene load does
    Sound::Post("once");
    Wait(1.1f);
    EXPECT_FALSE(Sound::IsPlaying("once"));

    Assets::Add("audio", "three", R"({"seconds": 3, "frequency": 44100})");
    Assets::Add("sound", "once", R"({"clips": ["three"]})");
    Assets::ReleaseUnused();
    Sound::Post("once");
    // The old clip of one second would be over by now, while the new one of three seconds still
    // plays.
    Wait(2);
    EXPECT_TRUE(Sound::IsPlaying("once")) << "it plays the clip that it names now";
}

TEST_F(SoundTest, ASnapshotTakesOverFromWhereTheLastOneHadGot) {
    MixerSnapshot quiet;
    quiet.music = 0;
    Sound::TransitionTo(quiet, 2);
    Wait(1);
    Sound::TransitionTo({}, 2);
    Wait(1);
    Sound::SetGroupVolume(SoundGroup::Effects, 0);
    // Music falls from 1 towards 0 over 2 s and has reached 0.5 after one. The second transition
    // starts from there, so halfway back to 1 it stands at 0.75; starting again from 0 would give
    // 0.5.
    EXPECT_NEAR(WorldState<Mixer>().GainOf(SoundGroup::Music), 0.75, 0.001);
    // Only Effects was turned down, so this holds because the gain of Ambience also depends on
    // that group.
    EXPECT_EQ(WorldState<Mixer>().GainOf(SoundGroup::Ambience), 0);
}

TEST_F(SoundTest, ASourceDelaysPausesResumesAndStopsWithItsObject) {
    const Ref<AudioSource> source = owner->AddComponent<AudioSource>();
    source->clip = Assets::Load<AudioClip>("second");
    source->PlayDelayed(0.5f);
    // A source counts as playing while its delay still runs.
    EXPECT_TRUE(source->IsPlaying());
    Wait(1);
    source->Pause();
    Wait(5);
    EXPECT_FALSE(source->IsPlaying());
    // Half of the second waited went to the delay, which leaves 0.5 s played. The 5 s of pause add
    // nothing, and the tolerance allows for whole frames.
    EXPECT_NEAR(source->Position(), 0.5, 0.04);

    source->Play();
    // Play resumes at 0.5 s, so the remaining half second ends within this wait and the position
    // returns to 0.
    Wait(0.6f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 0);

    source->Play();
    owner->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
