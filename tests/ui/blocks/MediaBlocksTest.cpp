/*
 * Puts one stage of blocks together, plays its animation, sounds, music and text, and checks
 * alpha, playback and finish reports at chosen moments. A test reaches a block directly, through
 * its controller, or by a message that a receiver turns into a controller call. The settings
 * switch sounds, music and arrows on and off, and the blocks answer within the call that changes
 * them. Lengths and delays are fixed in the clips and templates, and the waits are worked out from
 * them.
 */
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "support/WorldTest.h"
#include "support/ui/BlockKit.h"
#include "ui/blocks/AnimationController.h"
#include "ui/blocks/ArrowBlock.h"
#include "ui/blocks/AudioController.h"
#include "ui/blocks/GenericSettings.h"
#include "ui/blocks/MusicBlock.h"
#include "ui/blocks/TextController.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

/// A stage with an animation, three audio blocks, a text and their controllers and receivers.
constexpr char media[] = R"({
    "AnimationController": {"blocks": ["Hop"]}, "AudioController": {"blocks": ["Chime", "Tune", "Voice"]},
    "TextController": {"blocks": ["Title"]}, "AnimationEvents": {}, "AudioEvents": {}, "TextEvents": {},
    "children": {
        "Speaker": {"AudioSource": {}}, "Band": {"AudioSource": {"group": "Music", "loop": true}},
        "Otter": {"ClipPlayer": {}},
        "Hop": {"AnimationBlock": {"animationFile": "hop", "animationSource": "Otter", "startDelay": 2}},
        "Chime": {"AudioBlock": {"audioFile": "sounds/chime", "audioSource": "Speaker", "startDelay": 0}},
        "Tune": {"MusicBlock": {"audioFile": "music/tune", "audioSource": "Band", "startDelay": 0}},
        "Voice": {"NarrationBlock": {"audioFile": "voices/voice", "audioSource": "Speaker", "startDelay": 0}},
        "Title": {"TextRenderer": {"text": "By the river"}, "ClipPlayer": {"clips": ["Text_Fade_In", "Text_Fade_Out"]},
                  "TextBlock": {}}}})";

class MediaBlocksTest : public WorldTest {
protected:
    // The hop and both fades last 1 second, the sounds 1.5. The sounds are registered by their
    // bare names, while the blocks ask for a path such as sounds/chime. The stage comes last,
    // since its blocks refer to these assets, and one frame passes before a test begins.
    MediaBlocksTest() {
        Assets::Add(Clip::kind, "hop", R"({"tracks": {"": {"offset.y": [[0, 0], [0.5, 0.4], [1, 0]]}}})");
        Assets::Add(Clip::kind, "Text_Fade_In", R"({"tracks": {"": {"alpha": [[0, 0], [1, 1]]}}})");
        Assets::Add(Clip::kind, "Text_Fade_Out", R"({"tracks": {"": {"alpha": [[0, 1], [1, 0]]}}})");
        for (const char* sound : {"chime", "tune", "voice"}) {
            Assets::Add(AudioClip::kind, sound, R"({"seconds": 1.5, "frequency": 44100})");
        }
        AddTemplate("Media", media);
        root = Instantiate("Media");
        Step();
    }

    template <class T>
    Ref<T> Find(std::string_view name) const {
        return root->FindChild(name)->GetComponent<T>();
    }
    // Adds to one counter for whichever block is passed, so a test that followed two blocks could
    // not tell their finishes apart.
    void CountFinishes(PlayableBlock& block) {
        block.OnPlayingFinished.Subscribe(this, [this](PlayableBlock&) { ++finishes; });
    }
    float TitleAlpha() const { return Find<TextRenderer>("Title")->Alpha(); }

    GenericSettings& settings = *GenericSettings::Instance();
    Ref<SceneObject> root;
    int finishes = 0;
};

TEST_F(MediaBlocksTest, ATextStartsUnseenAndFadesOverTheTimeItIsGiven) {
    EXPECT_EQ(TitleAlpha(), 0);
    const Ref<TextBlock> title = Find<TextBlock>("Title");
    CountFinishes(*title);
    // Each pair is the time asked for and the seconds the fade should take: 0 shows the text at
    // once, a negative time leaves the clip its own 1 second, and 2 stretches it to 2.
    for (const auto& [time, seconds] : {std::pair{0.0f, 0.0f}, {-1.0f, 1.0f}, {2.0f, 2.0f}}) {
        title->FadeIn(time);
        Wait(seconds / 2);
        if (seconds > 0) {
            EXPECT_THAT(TitleAlpha(), FloatNear(0.5f, 0.05f)) << time;
        }
        ASSERT_TRUE(StepUntil([&] { return finishes == 1; }, seconds / 2 + 0.1f)) << time;
        EXPECT_EQ(TitleAlpha(), 1) << time;
        // Brings the text back to unseen, which the next round needs as its starting point.
        title->FadeOut(0);
        ASSERT_TRUE(StepUntil([&] { return finishes == 2; }, 0.1f)) << time;
        EXPECT_EQ(TitleAlpha(), 0) << time;
        finishes = 0;
    }
}

TEST_F(MediaBlocksTest, AFadeTowardsWhereTheTextAlreadyIsFinishesAFrameLater) {
    const Ref<TextBlock> title = Find<TextBlock>("Title");
    CountFinishes(*title);
    Find<TextRenderer>("Title")->SetAlpha(0.5f);
    // From an alpha of 0.5 neither fade moves the text, yet each still reports its finish, so a
    // caller that waits for it can go on.
    title->FadeIn(-1);
    Step();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(TitleAlpha(), 0.5f);
    title->FadeOut(-1);
    Step();
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(TitleAlpha(), 0.5f);
}

TEST_F(MediaBlocksTest, APausedFadeOutHoldsUntilItIsPlayedOn) {
    const Ref<TextBlock> title = Find<TextBlock>("Title");
    CountFinishes(*title);
    // The text must be fully shown first, or the fade-out would finish without playing. This fade
    // also accounts for the first finish.
    title->FadeIn(0);
    Step(2);
    title->FadeOut(-1);
    Wait(0.5f);
    title->Pause();
    const float held = TitleAlpha();
    Wait(1);
    EXPECT_TRUE(title->IsPaused());
    EXPECT_EQ(TitleAlpha(), held);
    EXPECT_EQ(finishes, 1);
    title->Play();
    // Only a fade that goes on from where it stood fits into 0.6 seconds; one that started over
    // would need 1.
    ASSERT_TRUE(StepUntil([&] { return finishes == 2; }, 0.6f));
    EXPECT_EQ(TitleAlpha(), 0);
}

TEST_F(MediaBlocksTest, ADelayedAnimationCountsAsPlayingBeforeItStartsAndAStopCancelsIt) {
    const Ref<AnimationBlock> hop = Find<AnimationBlock>("Hop");
    const Ref<ClipPlayer> otter = Find<ClipPlayer>("Otter");
    hop->Play();
    // Just short of the block's delay of 2 seconds: the block counts as playing, but its clip has
    // not begun.
    Wait(1.9f);
    EXPECT_TRUE(hop->IsPlaying());
    EXPECT_FALSE(otter->IsPlaying());
    hop->Stop();
    // Reaches 2.9 seconds after Play, so a start that Stop had left pending would have come by
    // now.
    Wait(1);
    EXPECT_FALSE(otter->IsPlaying());
    EXPECT_FALSE(hop->IsPlaying());

    CountFinishes(*hop);
    hop->Play();
    Wait(2.1f);
    EXPECT_TRUE(otter->IsPlaying("hop"));
    ASSERT_TRUE(StepUntil([&] { return finishes == 1; }, 1));
    EXPECT_FALSE(otter->IsPlaying());
}

TEST_F(MediaBlocksTest, ASoundWhoseSettingIsOffPlaysNothingAndFinishesButListensUntilStopped) {
    settings.SetSound(false);
    const Ref<AudioBlock> chime = Find<AudioBlock>("Chime");
    CountFinishes(*chime);
    // With the setting off the block still subscribes to OnSoundChanged, and it is Stop, not the
    // finish, that ends the subscription.
    chime->Play();
    Step();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Find<AudioSource>("Speaker")->IsPlaying());
    EXPECT_TRUE(settings.OnSoundChanged.HasHandlers());
    chime->Stop();
    EXPECT_FALSE(settings.OnSoundChanged.HasHandlers());

    settings.SetSound(true);
    chime->Play();
    chime->Play();
    // A third of the way into the 1.5 seconds, so the silence comes from the switch and not from
    // the sound's end.
    Wait(0.5f);
    settings.SetSound(false);
    EXPECT_FALSE(Find<AudioSource>("Speaker")->IsPlaying()) << "switching off stops it";
    settings.SetSound(true);
    EXPECT_FALSE(Find<AudioSource>("Speaker")->IsPlaying()) << "a plain sound does not start again";
}

TEST_F(MediaBlocksTest, MusicStopsWhenSwitchedOffAndStartsOverWhenSwitchedOn) {
    const Ref<MusicBlock> tune = Find<MusicBlock>("Tune");
    const Ref<AudioSource> band = Find<AudioSource>("Band");
    tune->Play();
    Wait(1);
    EXPECT_THAT(tune->CurrentTime(), FloatNear(1, 0.05f));
    EXPECT_EQ(tune->TimeLength(), tune->CurrentTime()) << "the wrapper answers the position for the length";
    settings.SetMusic(false);
    EXPECT_FALSE(band->IsPlaying());
    // No frame passes between the switch and the checks, so the source restarts inside this call,
    // from position 0 and not from the 1 second it had reached.
    settings.SetMusic(true);
    EXPECT_TRUE(band->IsPlaying());
    EXPECT_EQ(band->Position(), 0);
    EXPECT_EQ(band->clip->Name(), "tune");
}

TEST_F(MediaBlocksTest, AControllerFinishesOnceNothingButMusicPlays) {
    const Ref<AudioController> audio = root->GetComponent<AudioController>();
    int controllerFinishes = 0;
    audio->OnPlayingFinished.Subscribe(this, [&](PlayableController&) { ++controllerFinishes; });
    // Chime is a plain AudioBlock and Tune a MusicBlock, so each of these two calls names a block
    // of another kind than it plays.
    audio->PlayMusic("Chime");
    audio->PlayNarration("Tune");
    EXPECT_FALSE(audio->IsPlaying()) << "a block of the wrong kind is not played";
    EXPECT_FALSE(Find<AudioSource>("Speaker")->IsPlaying());

    audio->PlayMusic("Tune");
    audio->PlayNarration("Voice");
    EXPECT_TRUE(audio->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return controllerFinishes == 1; }, 2));
    EXPECT_TRUE(Find<AudioSource>("Band")->IsPlaying()) << "music never keeps a controller waiting";
    Wait(2);
    EXPECT_EQ(controllerFinishes, 1);
}

TEST_F(MediaBlocksTest, ReceiversTurnMessagesIntoControllerCalls) {
    // Instantiate adds (Clone) to the template's name, and the target has to include it.
    root->SendMessage("Event_FadeInText", Json("target=Media(Clone), block=Title, time=0"));
    root->SendMessage("Event_PlaySound", Json("target=Media(Clone), block=Chime"));
    root->SendMessage("Event_PlayAnimation", Json("target=Media(Clone), block=Hop"));
    Step();
    EXPECT_EQ(TitleAlpha(), 1);
    EXPECT_TRUE(Find<AudioSource>("Speaker")->IsPlaying());
    EXPECT_TRUE(Find<AnimationBlock>("Hop")->IsPlaying());
    // A time that can't be read costs only the time: the fade still runs, at the clip's 1 second,
    // and is half way after 0.5.
    root->SendMessage("Event_FadeOutText", Json("target=Media(Clone), block=Title, time=soon"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Event_FadeOutText(target=Media(Clone), block=Title, time=soon) has bad "
                                            "formatting for the time parameter. Ignoring time parameter."));
    Wait(0.5f);
    EXPECT_THAT(TitleAlpha(), FloatNear(0.5f, 0.05f)) << "the clip's own time";
}

TEST_F(MediaBlocksTest, AReceiverIgnoresAMessageThatNamesNoControllerOrNoBlock) {
    // Each row leaves out the target or the block, or names a target that nobody has. The error
    // quotes the message with its argument, so the texts in a row must change together.
    for (const auto& [message, argument, error] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"Event_PlayAnimation", "block=Hop",
              "Event_PlayAnimation(block=Hop) does not contain target parameter or target not found. Ignoring event."},
             {"Event_PlayAnimation", "target=Media(Clone)",
              "Event_PlayAnimation(target=Media(Clone)) does not contain animation block name parameter. Ignoring "
              "event."},
             {"Event_PlaySound", "target=Nobody, block=Chime",
              "Event_PlaySound(target=Nobody, block=Chime) does not contain target parameter or target not found. "
              "Ignoring event."},
             {"Event_PlaySound", "target=Media(Clone)",
              "Event_PlaySound(target=Media(Clone)) does not contain audio block name parameter. Ignoring event."},
             {"Event_PlayMusic", "target=Media(Clone)",
              "Event_PlayMusic(target=Media(Clone)) does not contain music block name parameter. Ignoring event."},
             {"Event_PlayNarration", "block=Voice",
              "Event_PlayNarration(block=Voice) does not contain target parameter or target not found. Ignoring "
              "event."},
             {"Event_PlayNarration", "target=Media(Clone)",
              "Event_PlayNarration(target=Media(Clone)) does not contain narration block name parameter. Ignoring "
              "event."},
             {"Event_FadeInText", "target=Media(Clone)",
              "Event_FadeInText(target=Media(Clone)) does not contain text block name parameter. Ignoring event."},
             {"Event_FadeOutText", "block=Title",
              "Event_FadeOutText(block=Title) does not contain target parameter or target not found. Ignoring "
              "event."}}) {
        root->SendMessage(message, Json(argument));
        EXPECT_THAT(TakeErrors(), ElementsAre(error));
    }
    Step();
    EXPECT_FALSE(root->GetComponent<AudioController>()->IsPlaying());
    EXPECT_EQ(TitleAlpha(), 0);
}

TEST_F(MediaBlocksTest, ASoundThatTheResourcesLackIsReportedAndFinishes) {
    AddTemplate("Lost", R"({"AudioSource": {}, "AudioBlock": {"audioFile": "sounds/lost", "audioSource": "/"}})");
    const Ref<AudioBlock> lost = Instantiate("Lost")->GetComponent<AudioBlock>();
    CountFinishes(*lost);
    lost->Play();
    // The error comes from Play itself and the finish by the next frame, so whoever waits for the
    // block is not held up by a missing sound.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[SoundWrapper] There is no sound clip \"sounds/lost\" for AudioSource on Lost(Clone)"));
    Step();
    EXPECT_EQ(finishes, 1);
}

TEST_F(MediaBlocksTest, ArrowsAreGoneInAutoplayAndOtherwiseSeenAndTappableOnlyWithTheArrowsSetting) {
    AddTemplate("Arrow", R"({"SpriteRenderer": {}, "BoxCollider": {}, "ArrowBlock": {}})");
    const Ref<SceneObject> arrow = Instantiate("Arrow");
    Step();
    // Whether the object itself is active, then whether it is drawn, then whether it can be
    // tapped.
    const auto state = [&] {
        return std::tuple{arrow->IsActiveSelf(), arrow->GetComponent<SpriteRenderer>()->IsEnabled(),
                          arrow->GetComponent<Collider>()->IsEnabled()};
    };
    EXPECT_EQ(state(), std::tuple(true, false, false));
    settings.SetArrows(true);
    EXPECT_EQ(state(), std::tuple(true, true, true));
    settings.SetAutoplay(true);
    EXPECT_FALSE(arrow->IsActiveSelf());
    // The object is inactive at this point, so the change has to reach the block all the same for
    // the arrow to come back, drawn and tappable as before.
    settings.SetAutoplay(false);
    EXPECT_EQ(state(), std::tuple(true, true, true));
}

}  // namespace
