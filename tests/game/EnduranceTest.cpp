#include <unistd.h>

#include <fstream>

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/platform/Offscreen.h"
#include "game/GameTest.h"
#include "game/RunLength.h"
#include "playtest/IsoTime.h"
#include "playtest/Roam.h"
#include "playtest/Sight.h"
#include "support/HeapBytes.h"

using testing::HasSubstr;

namespace {

std::int64_t ResidentBytes() {
    std::int64_t pages = 0;
    std::int64_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class EnduranceTest : public GameTest {
protected:
    struct Footprint {
        int entities;
        int subscriptions;
        std::int64_t heapBytes;
        std::int64_t residentBytes;
    };

    /// From the room's Play button to the level's result, won or lost.
    void PlayLevel(int level, bool playsWell = true) {
        GameManager::Instance()->SetLevel(level);
        Do("play");
        Do(playsWell ? "bot greedy" : "bot random");
        // The playtest's own records of what was heard and logged are no part of the game.
        game->TakeSounds();
        game->TakeBoardEvents();
        game->TakeLogLines();
    }

    /// Sends the player back to another of the rooms, where the shop is opened and closed again.
    void VisitRoom(int played) {
        GameManager& player = *GameManager::Instance();
        const std::vector<std::string>& rooms = player.RoomScenes();
        player.SetLastCastleScene(rooms[played / 3 % rooms.size()]);
        const auto isInRoom = [] { return GameManager::IsInCastle() && Sight::FindVisible("ShopButton").size() == 1; };
        for (const char* step : {"tap Exit", "tap Ok", "tap Close", "back"}) {
            if (isInRoom()) break;
            game->Run(step);
            Do("wait 1");
        }
        if (!isInRoom() || played % 3 != 0) return;
        game->Run("tap ShopButton");
        Do("wait 1");
        game->Run("tap Shop/Window/Panel/Close");
        Do("wait 1");
    }

    /// Always taken on the same opening board, since the room looks different after every win.
    Footprint Measure() {
        Do("play");
        Random::Seed(1);
        Do("level 1");
        Do("wait 3");
        Do("sounds");
        const Footprint now{World::CountEntities(), EventBase::LiveSubscriptions(), HeapBytes(), ResidentBytes()};
        fmt::print("{} entities, {} subscriptions, {} KB on the heap, {} KB resident\n", now.entities,
                   now.subscriptions, now.heapBytes / 1024, now.residentBytes / 1024);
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

// On this roam the monkey asks to leave during a lesson in the room, and the lesson's bubble lies where Stay is.
TEST_F(EnduranceTest, TheQuestionBeforeLeavingCanBeAnsweredWithStayDuringALesson) {
    Start({.seed = 369, .clock = ParseIsoTime("2030-05-25T18:00:00Z")});
    Do("prepare 50000 29 2");
    Do("roam 900");
}

TEST_F(EnduranceTest, ARoomWithoutItsPlayButtonCountsAsADeadEnd) {
    Start();
    Do("until visible Play");
    Do("tap Play");
    Do("wipe");
    SceneObject::Find("PlayButton")->SetActive(false);
    EXPECT_THAT(WhyNot("play"), HasSubstr("found no way to Play"));
}

// Every shipped level in turn, so every family; won and lost; and the rooms, each in turn, between them.
TEST_F(EnduranceTest, LevelAfterLevelLeavesNothingBehind) {
    // What is read once for each level and then kept, such as its tables of text, comes to about 1.3 MB.
    constexpr std::int64_t slackBytes = 2 * 1024 * 1024;
    // Once every level has been played, next to nothing may be added.
    constexpr std::int64_t warmSlackBytes = 512 * 1024;
    // The allocator keeps some of what it is given back, and hands it out again.
    [[maybe_unused]] constexpr std::int64_t residentSlackBytes = 8 * 1024 * 1024;
    Start();
    game->AwaitPlayer();
    const int roomCount = static_cast<int>(GameManager::Instance()->RoomScenes().size());
    GameManager::Instance()->SetNumUnlockedRooms(roomCount);
    // Each room once, as what is read once is kept.
    PlayLevel(1);
    for (int room = 0; room < roomCount; ++room) {
        VisitRoom(room * 3);
        Do("play");
        Do("back");
    }
    const Footprint first = Measure();

    const int levelCount = ConfigManager::Levels().DataCount() - 1;
    std::optional<Footprint> warm;
    for (int played = 1; played < RunLength(4, 300); ++played) {
        VisitRoom(played);
        PlayLevel(1 + played % levelCount, played % 4 != 3);
        if (played == levelCount) warm = Measure();
    }
    const Footprint last = Measure();
    EXPECT_EQ(last.entities, first.entities);
    EXPECT_EQ(last.subscriptions, first.subscriptions);
    EXPECT_LT(last.heapBytes, first.heapBytes + slackBytes);
#ifndef __SANITIZE_ADDRESS__
    // Under the address sanitizer what is freed waits in its quarantine, still resident; its heap figure is exact.
    EXPECT_LT(last.residentBytes, first.residentBytes + residentSlackBytes);
#endif
    if (warm) {
        EXPECT_LT(last.heapBytes, warm->heapBytes + warmSlackBytes);
    }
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

// Every shipped level in the full run, so every family, and mixed boards of many; two levels and a board in the sample.
TEST_F(EnduranceTest, OneSeedGivesOneGameOverLevelsOfEveryFamily) {
    Start();
    game->AwaitPlayer();
    const int levelCount = ConfigManager::Levels().DataCount() - 1;
    ASSERT_GT(levelCount, 60);
    std::vector<std::string> script = {"until visible Play"};
    for (int level = 1; level <= levelCount; level += RunLength(60, 1))
        script.insert(script.end(), {fmt::format("level {}", level), "bot"});
    for (int board = 1; board <= RunLength(1, 20); ++board)
        script.insert(script.end(), {fmt::format("level mixed {}", board), "bot"});
    const std::vector<std::string> undrawn = Transcript(script, 11, false);
    EXPECT_EQ(Transcript(script, 11, false), undrawn);
    EXPECT_EQ(Transcript(script, 11, true), undrawn);
    EXPECT_NE(Transcript(script, 12, false), undrawn);
}

}  // namespace
