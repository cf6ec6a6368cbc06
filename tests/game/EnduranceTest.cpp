#include <malloc.h>

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/platform/Offscreen.h"
#include "game/GameTest.h"
#include "game/RunLength.h"
#include "playtest/IsoTime.h"
#include "playtest/Roam.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using testing::HasSubstr;

namespace {

std::int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

class EnduranceTest : public GameTest {
protected:
    struct Footprint {
        int entities;
        int subscriptions;
        std::int64_t heapBytes;
    };

    /// From the room's Play button to the level's result.
    void PlayLevel(int level) {
        GameManager::Instance()->SetLevel(level);
        Do("play");
        Do("bot");
    }

    /// Always taken on the same opening board, since the room looks different after every win.
    Footprint Measure() {
        Do("play");
        Random::Seed(1);
        Do("level 1");
        Do("wait 3");
        Do("sounds");
        const Footprint now{World::CountEntities(), EventBase::LiveSubscriptions(), HeapBytes()};
        fmt::print("{} entities, {} subscriptions, {} KB\n", now.entities, now.subscriptions, now.heapBytes / 1024);
        return now;
    }

    /// Each answer, with what could be seen and heard after it.
    std::vector<std::string> Transcript(const std::vector<std::string>& script, std::uint64_t seed, bool draws) {
        Start({.seed = seed, .size = {320, 180}, .clock = ParseIsoTime("2030-05-17")});
        if (draws) game->OnStepped.Subscribe([] { Offscreen::Draw(); });
        std::vector<std::string> lines;
        for (const std::string& command : script) {
            lines.push_back(Do(command).Dump());
            for (const char* look : {"player", "ui", "sounds", "board"}) lines.push_back(game->Run(look).Dump());
        }
        return lines;
    }
};

// A minute for each stage of the game: new, on the way to the first star, far on, with every room, in the challenge.
TEST_F(EnduranceTest, AMonkeyFindsNoErrorAndNoDeadEnd) { EXPECT_TRUE(Roam({.seeds = 6, .minutes = 1, .jobs = 2})); }

TEST_F(EnduranceTest, ARoomWithoutItsPlayButtonCountsAsADeadEnd) {
    Start();
    Do("until visible Play");
    Do("tap Play");
    Do("wipe");
    SceneObject::Find("PlayButton")->SetActive(false);
    EXPECT_THAT(WhyNot("play"), HasSubstr("found no way to Play"));
}

TEST_F(EnduranceTest, LevelAfterLevelLeavesNothingBehind) {
    // What is read once and then kept, such as the tables of level text, comes to about a third of this.
    constexpr std::int64_t slackBytes = 1024 * 1024;
    Start();
    game->AwaitPlayer();
    PlayLevel(1);
    const Footprint first = Measure();

    const int levelCount = ConfigManager::Levels().DataCount() - 1;
    for (int played = 1; played < RunLength(4, 100); ++played) PlayLevel(1 + played % levelCount);
    const Footprint last = Measure();
    EXPECT_EQ(last.entities, first.entities);
    EXPECT_EQ(last.subscriptions, first.subscriptions);
    EXPECT_LT(last.heapBytes, first.heapBytes + slackBytes);
}

TEST_F(EnduranceTest, OneSeedGivesOneGameWhetherOrNotItIsDrawn) {
    std::vector<std::string> script = {
        "until visible Play",
        "tap Play",
        "wipe",
        "wait 4",
        "tap ShopButton",
        "wait 0.5",
        "tap FurnitureTab",
        "tap Rooms/ENV_GS_Scene",
        "wait 0.5",
        "tap ITEM_GS_CollOak_Stool",
        "wait 2",
        "tap Buttons/Confirm",
        "play",
        "bot",
    };
    if (RunLength(0, 1)) script.insert(script.end(), {"prepare 20000 12 2", "roam 300", "roam 300"});
    const std::vector<std::string> undrawn = Transcript(script, 7, false);
    EXPECT_EQ(Transcript(script, 7, false), undrawn);
    EXPECT_EQ(Transcript(script, 7, true), undrawn);
    EXPECT_NE(Transcript(script, 8, false), undrawn);
}

}  // namespace
