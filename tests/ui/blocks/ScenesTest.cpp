#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/File.h"
#include "engine/platform/Offscreen.h"
#include "support/FingerTest.h"
#include "support/Folders.h"
#include "support/ui/BlockKit.h"
#include "ui/blocks/GenericSettings.h"
#include "ui/blocks/ScenesController.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Plays the fixture scenes on their stage, and writes in the block journal, besides the messages, what starts and
/// what the scenes controller does: "load", "destroy", each scene's states, and the clips and sounds that start.
class ScenesTest : public FingerTest {
protected:
    ScenesTest() { AddBlockFixtures(); }

    void Begin(bool autoplay) {
        stage = Instantiate("BlockStage");
        GenericSettings::Instance()->SetAutoplay(autoplay);
        GenericSettings::Instance()->SetArrows(true);
        player = stage->FindChild("Player")->GetComponent<ScenesController>();
    }
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float limitSeconds) {
        return StepUntil(
            [&] {
                Observe();
                return condition();
            },
            limitSeconds);
    }
    void Observe() {
        std::vector<Ref<SceneBlock>> now;
        for (const Ref<SceneBlock>& scene : player->loadedScenes) {
            if (scene) now.push_back(scene);
        }
        for (const Ref<SceneBlock>& scene : known) {
            if (std::ranges::find(now, scene) == now.end()) Write("destroy", scene->Object().Name());
        }
        for (const Ref<SceneBlock>& scene : now) {
            if (std::ranges::find(known, scene) == known.end()) Write("load", scene->Object().Name());
            const std::string state = scene->Object().IsActive() ? EnumName(scene->State()) : "asleep";
            if (std::exchange(states[scene], state) != state && state != "asleep") {
                Write(scene->Object().Name(), state);
            }
            for (const Ref<ClipPlayer>& clips : scene->GetComponentsInChildren<ClipPlayer>(Search::IncludeInactive)) {
                for (const AssetRef<Clip>& clip : clips->Clips()) {
                    const bool playing = clips->IsPlaying(clip->PlayName());
                    if (!std::exchange(playingClips[{clips, clip->PlayName()}], playing) && playing) {
                        Write("clip", clip->PlayName());
                    }
                }
            }
        }
        std::vector<Ref<AudioSource>> sources = stage->GetComponentsInChildren<AudioSource>();
        for (const Ref<SceneBlock>& scene : now) {
            for (const Ref<AudioSource>& source :
                 scene->GetComponentsInChildren<AudioSource>(Search::IncludeInactive)) {
                sources.push_back(source);
            }
        }
        for (const Ref<AudioSource>& source : sources) {
            // A source that is given another clip while it plays starts that one too.
            const std::string playing = source->IsPlaying() ? source->clip->Name() : "";
            if (std::exchange(playingSounds[source], playing) != playing && !playing.empty()) Write("sound", playing);
        }
        known = now;
    }
    /// Leaves a picture of the stage in the build folder, to be looked at.
    static void SavePicture(std::string_view name) {
        const std::filesystem::path folder = BuildFolder() / "blocks";
        std::filesystem::create_directories(folder);
        File::Write(folder / fmt::format("{}.png", name), Offscreen::Screenshot().ToPng());
    }
    static void Write(std::string_view what, std::string_view name) {
        BlockJournal().push_back(fmt::format("{} {}", what, name));
    }

    Ref<SceneObject> stage;
    Ref<ScenesController> player;
    std::vector<Ref<SceneBlock>> known;
    std::map<Ref<SceneBlock>, std::string> states;
    std::map<std::pair<Ref<ClipPlayer>, std::string>, bool> playingClips;
    std::map<Ref<AudioSource>, std::string> playingSounds;
};

/// In the journal, what a frame sends comes before what it starts: the messages are written as they arrive, and the
/// loads, states, clips and sounds once the frame is over. A message that a receiver passes on arrives before it.
const std::vector<std::string> riverbankIntro = {
    "Event_FadeInText target=Riverbank, block=Title, time=0.6",
    "Event_PlayNarration target=Riverbank, block=Narration",
    "load Riverbank",
    "Riverbank Intro",
    "clip riverbank_in",
    "clip Text_Fade_In",
    "sound riverbank_narration",
};
/// With the next scene loaded as soon as the idle has begun.
const std::vector<std::string> riverbankIdle = {
    "Event_PlayMusic target=Riverbank, block=Theme",
    "Event_PlaySound target=Riverbank, block=Splash",
    "Event_PlayAnimation target=Riverbank, block=Wave",
    "Riverbank Idle",
    "clip riverbank_idle",
    "clip otter_wave",
    "load CastleGate",
    "sound river_theme",
    "sound river_splash",
};
/// The gate's intro plays over the river's outro, and the river goes when its outro has ended.
const std::vector<std::string> riverbankOutro = {
    "Event_FadeOutText target=Riverbank, block=Title, time=0.4",
    "Event_FadeInText target=CastleGate, block=Title",
    "Event_PlayNarration target=CastleGate, block=Narration",
    "Riverbank Outro",
    "clip riverbank_out",
    "clip Text_Fade_Out",
    "CastleGate Intro",
    "clip gate_in",
    "clip Text_Fade_In",
    "sound gate_narration",
    "destroy Riverbank",
};
/// The gate does not load its successor ahead; the lantern flares after its delay.
const std::vector<std::string> gateIdle = {
    "Event_PlayMusic target=CastleGate, block=Theme",
    "Event_PlaySound target=CastleGate, block=Bell",
    "Event_PlayAnimation target=CastleGate, block=Flare",
    "CastleGate Idle",
    "clip gate_idle",
    "sound gate_theme",
    "sound gate_bell",
    "clip lantern_flare",
};
/// Its successor, the river again, is loaded as the outro begins, and starts with it.
const std::vector<std::string> gateOutro = {
    "Event_FadeOutText target=CastleGate, block=Title, time=0.5",
    "Event_FadeInText target=Riverbank, block=Title, time=0.6",
    "Event_PlayNarration target=Riverbank, block=Narration",
    "CastleGate Outro",
    "clip gate_out",
    "clip Text_Fade_Out",
    "load Riverbank",
    "Riverbank Intro",
    "clip riverbank_in",
    "clip Text_Fade_In",
    "sound riverbank_narration",
    "destroy CastleGate",
};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// The segment with those lines put after the messages that lead it.
std::vector<std::string> AfterMessages(std::vector<std::string> segment, const std::vector<std::string>& lines) {
    const auto end = std::ranges::find_if(segment, [](const std::string& line) { return !line.starts_with("Event_"); });
    segment.insert(end, lines.begin(), lines.end());
    return segment;
}

std::vector<std::string> Without(std::vector<std::string> segment, const std::string& line) {
    std::erase(segment, line);
    return segment;
}

bool Holds(const std::string& line) { return std::ranges::find(BlockJournal(), line) != BlockJournal().end(); }

TEST_F(ScenesTest, WithAutoplayBothScenesPlayRoundTheRingByThemselves) {
    Begin(true);
    Step();
    EXPECT_FALSE(stage->FindChild("Next")->IsActiveSelf());
    EXPECT_FALSE(stage->FindChild("Back")->IsActiveSelf());
    ASSERT_TRUE(PlayUntil([] { return Holds("sound river_splash"); }, 10));
    Wait(0.3f);
    SavePicture("riverbank");
    ASSERT_TRUE(PlayUntil([] { return Holds("clip lantern_flare"); }, 10));
    Wait(0.2f);
    SavePicture("castle_gate");
    ASSERT_TRUE(PlayUntil([] { return Holds("destroy CastleGate"); }, 10));
    const std::vector<std::string> journal = TakeBlockJournal();
    EXPECT_EQ(journal, Joined({riverbankIntro, riverbankIdle, riverbankOutro, gateIdle, gateOutro}));
    EXPECT_THAT(player->loadedScenes, testing::SizeIs(1));
}

TEST_F(ScenesTest, WithoutAutoplayTheArrowsMoveOnFromAnIdleSceneAndGoBack) {
    Begin(false);
    const Vec2 next = {1210, 70};
    const Vec2 back = {70, 70};
    const auto idleAndDone = [this](std::string_view name) {
        return [this, name] {
            const Ref<SceneBlock> first = player->loadedScenes.empty() ? nullptr : player->loadedScenes.front();
            return first && first->Object().Name() == name && first->State() == FlowBlock::FlowState::Idle &&
                   !first->IsPlaying() && Holds(fmt::format("{} Idle", name));
        };
    };
    ASSERT_TRUE(PlayUntil([] { return Holds("clip riverbank_in"); }, 1));
    Tap(next);
    ASSERT_TRUE(PlayUntil(idleAndDone("Riverbank"), 10));
    Wait(3);
    Observe();
    EXPECT_EQ(TakeBlockJournal(), Joined({riverbankIntro, riverbankIdle})) << "the tap in the intro did nothing";

    Tap(back);
    ASSERT_TRUE(PlayUntil(idleAndDone("Riverbank"), 10));
    EXPECT_EQ(TakeBlockJournal(), Joined({AfterMessages(riverbankIntro, {"destroy Riverbank", "destroy CastleGate"}),
                                          Without(riverbankIdle, "sound river_theme")}))
        << "the first scene starts over, and its tune plays on";

    Tap(next);
    ASSERT_TRUE(PlayUntil(idleAndDone("CastleGate"), 10));
    SavePicture("castle_gate_waiting");
    EXPECT_EQ(TakeBlockJournal(), Joined({riverbankOutro, gateIdle}));

    Tap(back);
    ASSERT_TRUE(PlayUntil(idleAndDone("Riverbank"), 10));
    EXPECT_EQ(TakeBlockJournal(), Joined({AfterMessages(riverbankIntro, {"destroy CastleGate"}), riverbankIdle}))
        << "the gate goes back to the river";

    Tap(next);
    ASSERT_TRUE(PlayUntil(idleAndDone("CastleGate"), 10));
    Tap(next);
    ASSERT_TRUE(PlayUntil([] { return Holds("destroy CastleGate"); }, 10));
    EXPECT_EQ(TakeBlockJournal(), Joined({riverbankOutro, gateIdle, gateOutro}));
}

}  // namespace
