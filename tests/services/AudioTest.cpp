/*
 * Checks sound pools, music choice and the ways in which the game is silenced, all against the
 * recorded state of the Sound engine and RecordingDevice. Sounds run from a SoundManager to a
 * controller that shares out a fixed number of audio sources. Music follows the answers to
 * GameSituation. Silence can come from a mixer group, a muted controller or the listener volume,
 * and the tests look at each separately.
 */
#include "config/GameConstants.h"
#include "engine/audio/Sound.h"
#include "engine/platform/RecordingDevice.h"
#include "services/GameSituation.h"
#include "services/audio/AndroidAudioEventsHandler.h"
#include "services/audio/AppAudioHandler.h"
#include "services/audio/MusicManager.h"
#include "services/audio/SoundManager.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;

class AudioTest : public WorldTest {
protected:
    // Each call spawns a manager of its own, so two pools in one test can both be called "chime"
    // without sharing sources. The size limits how many plays can sound at once.
    static Ref<SoundEffectController> Pool(int size, float delayUntilNextPlay = 0) {
        SoundEffect sound(Assets::Load<AudioClip>("panel_in_sfx"), "chime", size);
        sound.delayUntilNextPlay = delayUntilNextPlay;
        const Ref<SoundManager> manager = Spawn<SoundManager>();
        manager->RegisterSound(sound);
        return manager->Item("chime");
    }
    static int CountPlaying(const Ref<SoundEffectController>& pool) {
        const auto isPlaying = [](const Ref<AudioSource>& source) { return source->IsPlaying(); };
        return std::ranges::count_if(pool->Object().GetComponents<AudioSource>(), isPlaying);
    }
};

TEST_F(AudioTest, QueuedPlaysWaitForTheEndOfTheFrameAndKeepTheirDistance) {
    const auto pool = Pool(2);
    const auto spacedPool = Pool(2, 1);
    for (int i = 0; i < 3; ++i) {
        pool->PlayQueued();
        spacedPool->PlayQueued();
    }
    // Queued plays are held until the frame ends. Of three, the pool of two sources then starts
    // two, while the pool with a 1 second delay starts just one.
    EXPECT_EQ(CountPlaying(pool), 0);
    Step();
    EXPECT_EQ(CountPlaying(pool), 2);
    EXPECT_EQ(CountPlaying(spacedPool), 1);
    EXPECT_FALSE(spacedPool->CanPlay());
    // Slightly longer than the 1 second delay, so the spaced pool is ready again.
    Wait(1.1f);
    EXPECT_TRUE(spacedPool->CanPlay());
}

TEST_F(AudioTest, OnlyAnUnmutedControllerMakesSound) {
    const auto pool = Pool(1);
    SoundManager::Instance()->Play("chime");
    SoundManager::Instance()->Stop("gong");
    // No frame has been stepped since the manager's Play, and the pool is still silent. The direct
    // Play below is heard at once.
    EXPECT_FALSE(pool->IsPlaying());
    EXPECT_THAT(TakeWarnings(), ElementsAre("[SoundManager] Can't find sound with id: gong for Stop!"));

    pool->Play();
    EXPECT_TRUE(pool->IsPlaying());
    MusicManager::Instance()->UpdateSoundVolume(true);
    // This mute works on the volume of the group. The mute of the controllers further down is a
    // different one, after which the source itself is no longer playing.
    EXPECT_EQ(Sound::GroupVolume(pool->AudioSrc()->group), 0);
    SoundManager::Instance()->SetMuteStateForAll(true);
    pool->Play();
    EXPECT_FALSE(pool->IsPlaying());
}

TEST_F(AudioTest, TheMusicFollowsTheSceneWithoutRestarting) {
    GameSituation place;
    std::vector<std::string> posted;
    GameSituation::OnAsked.Subscribe(this, [&](GameSituation& situation) { situation = place; });
    Sound::OnPosted.Subscribe(this, [&](const std::string& event) { posted.push_back(event); });
    const auto enter = [&](bool GameSituation::*scene) {
        // Clears the flags of the previous place first, so exactly one scene flag is set when the
        // music manager asks.
        place = {};
        place.*scene = true;
        place.lastCastleSceneName = GameConstants::Scenes::GRAND_STAIRCASE;
        MusicManager::Instance()->OnSceneLoadedEvent();
    };

    enter(&GameSituation::isInSplash);
    enter(&GameSituation::isInCastle);
    enter(&GameSituation::isInDoors);
    enter(&GameSituation::isInCastle);
    MusicManager::Instance()->PlayGameEndMusic(true);

    // Four scenes and the end music give four events, not five: on the return to the castle
    // "deco_music" is still playing and is not posted again. The ambience of the doors has stopped
    // by then.
    EXPECT_THAT(posted, ElementsAre("intro_music", "deco_music", "ambience_sfx", "win_music"));
    EXPECT_TRUE(Sound::IsPlaying("deco_music"));
    EXPECT_FALSE(Sound::IsPlaying("intro_music"));
    EXPECT_FALSE(Sound::IsPlaying("ambience_sfx"));
}

TEST_F(AudioTest, TheRingerSilencesTheGameAlsoWhenItChangedDuringAPause) {
    // Asking for the instance creates the handler, which must exist before the ringer changes.
    AndroidAudioEventsHandler::Instance();
    RecordingDevice::Current().SetRinger(RingerMode::Vibrate);
    EXPECT_EQ(Sound::ListenerVolume(), 0);
    world->SetPaused(true);
    RecordingDevice::Current().SetRinger(RingerMode::Normal);
    // A change during a pause has no effect yet. The ringer is taken into account again on
    // resuming.
    EXPECT_EQ(Sound::ListenerVolume(), 0);
    world->SetPaused(false);
    EXPECT_EQ(Sound::ListenerVolume(), 1);
}

TEST_F(AudioTest, ThePlatformMutesAndRestoresTheVolume) {
    Sound::SetListenerVolume(0.5f);
    SceneObject& handler = AppAudioHandler::Instance()->Object();
    handler.SendMessage("SetAudioState", "no");
    // The repeated message matters: saving the volume a second time would replace 0.5 with 0, and
    // nothing would be left to restore.
    handler.SendMessage("SetAudioState", "no");
    EXPECT_EQ(Sound::ListenerVolume(), 0);
    handler.SendMessage("SetAudioState", "True");
    EXPECT_EQ(Sound::ListenerVolume(), 0.5f);
}

}  // namespace
