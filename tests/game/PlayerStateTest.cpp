/*
 * Checks that coins and lives outlast several ways of ending a game, and that the popups and
 * effects around lives and rewards fit the screen and clear up. The save tests play one game after
 * another on the same folder: `Launch` starts a game there, with its clock set relative to
 * `startTime`, and waits until Play is visible. A change made in one game is read back in the
 * next, so what counts is what reached the disc.
 */
#include "economy/GameManager.h"
#include "economy/inbox/InboxPopup.h"
#include "economy/lives/BuyLivesMenuPopup.h"
#include "economy/lives/LivesController.h"
#include "economy/lives/LivesSystem.h"
#include "economy/rewards/RewardPopup.h"
#include "economy/rewards/RewardReceivedPopup.h"
#include "economy/rewards/RewardTooltipPopup.h"
#include "economy/rewards/RewardTweener.h"
#include "engine/assets/Paths.h"
#include "engine/widgets/Canvas.h"
#include "game/GameTest.h"
#include "playtest/Sight.h"

namespace {

// Seconds since the Unix epoch, used both for the game's clock and for the saved time of the
// lives, so that refills are counted from the first launch.
constexpr int startTime = 1'800'000'000;

class PlayerStateTest : public GameTest {
protected:
    // A destructor's body runs before the members are destroyed, while the base class is torn down
    // after them. The pointer is tested because a test may end with no game.
    ~PlayerStateTest() override {
        if (game) game->Quit();  // while its folder is still there
    }

    void Launch(const TempFolder& data, int secondsLater = 0) {
        Start({.data = data.Path(), .clock = UtcTime(std::chrono::seconds(startTime + secondsLater))});
        Do("until visible Play");
    }
    int Coins() { return Do("player")["coins"].AsInt(); }

    TempFolder folder;
    TempFolder copy;
};

}  // namespace

TEST_F(PlayerStateTest, CoinsAddedInTheFrameOfTheQuitAreKept) {
    Launch(folder);
    const int before = Coins();
    GameManager::Instance()->AddCoins(123, "Test");
    game->Quit();

    Launch(folder);
    EXPECT_EQ(Coins(), before + 123);
}

TEST_F(PlayerStateTest, CoinsAddedInTheFrameOfASuspendAreKeptThoughTheGameNeverWakes) {
    Launch(folder);
    const int before = Coins();
    GameManager::Instance()->AddCoins(45, "Test");
    // Copies the save at the first pause and at no later one, since a quit pauses the game again.
    // `paused` is tested first, so a wake-up does not use up `isFirst`.
    World::OnPause.Subscribe(this, [this, isFirst = true](bool paused) mutable {
        if (!paused || !std::exchange(isFirst, false)) return;
        std::filesystem::copy(SaveFile::SaveFilePath(), copy.Path());
    });
    Do("suspend");

    // Playing on from the copy stands for a game that was killed in its sleep: whatever the first
    // game saves afterwards goes to the other folder.
    Launch(copy);
    EXPECT_EQ(Coins(), before + 45);
}

TEST_F(PlayerStateTest, QuittingBeforeTheSaveIsReadLeavesItAlone) {
    Launch(folder);
    GameManager::Instance()->SetCoins(777);
    Start({.data = folder.Path()});
    // Waits just until the state object exists, not until Play shows, so the next launch ends this
    // game at an early moment.
    game->WaitUntil(GameManager::Exists, "the player's state");

    Launch(folder);
    EXPECT_EQ(Coins(), 777);
}

TEST_F(PlayerStateTest, LivesRefillWhileTheGameIsClosed) {
    Launch(folder);
    const int interval = LivesSystem::LifeRefillTime();
    LivesSystem::SaveLivesAndNotify(1, startTime, false);

    // Both launches are counted from `startTime`, not from each other. One minute short of the
    // interval there is still 1 life, and after two intervals there are 1 + 2 = 3.
    Launch(folder, interval - 60);
    EXPECT_EQ(LivesSystem::Instance()->Lives(), 1);
    Launch(folder, 2 * interval);
    EXPECT_EQ(LivesSystem::Instance()->Lives(), 3);
}

TEST_F(PlayerStateTest, TheLivesAndRewardPopupsFitEveryScreen) {
    const std::vector<int> rewards = {12500, 25, 1, 2, 3, 4};
    const std::map<std::string, Callback> popups = {
        {"BuyLivesPopup", [] { ShowBuyLivesPopup(); }},
        {"InboxPopup", ShowInboxPopup},
        {"ChestUnlockedPopup", [&] { ShowChestUnlockedPopup(rewards); }},
        {"RewardTooltipPopup",
         [] {
             ShowRewardsTooltipPopup({0, 25, 0, 2}, Screen::Size() / 2.0f);
         }},
        {"RewardReceivedPopup", [] { ShowRewardReceivedPopup("ITEM_RP_Unknown"); }},
    };
    const std::filesystem::path pictures = Paths::Data().parent_path() / "popups";
    std::filesystem::create_directories(pictures);
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, {1280, 720}, {1680, 720}}) {
        Start({.size = size});
        Do("until visible Play");
        GameManager::Instance()->GiveRewards({.lives = 4, .infiniteLives = 24}, {}, "Test", false, false);
        for (const auto& [name, show] : popups) {
            show();
            Do("until visible " + name);
            Do("wait 0.6");
            Do(fmt::format("shot {}/{}_{}.png", pictures.string(), size.x, name));
            const Json screen = Do("ui");
            // The `ui` answer marks an item with "overflows" if it does not fit, so the mere
            // presence of that member is a failure.
            for (const Json& item : screen["items"].Items()) EXPECT_FALSE(item.Contains("overflows")) << item.Dump();
            Do("back");
            // Back has to remove the popup, or the next one would open on top of it.
            EXPECT_FALSE(SceneObject::Find(name + "(Clone)"));
        }
    }
}

TEST_F(PlayerStateTest, ThrownCrystalsClearUpAfterThemselves) {
    Launch(folder);
    SceneObject::Find("Play")->SetName("HardCIcon");
    GameManager::RewardTweenerVFX(3);
    // The reference turns false when its object is destroyed, which is how the end of the flight
    // is seen: three crystals at 0.6 s, nothing at 1.2 s.
    const Ref<RewardTweener> flight = FindComponent<RewardTweener>();
    Do("wait 0.6");
    EXPECT_EQ(flight->Object().ChildCount(), 3);
    Do("wait 0.6");
    EXPECT_FALSE(flight);
}

TEST_F(PlayerStateTest, TheLivesCounterShowsNoNumberAndExplainsItself) {
    Launch(folder);
    const Ref<SceneObject> screen = &SceneObject::Find("Play")->GetComponentInParent<Canvas>()->Object();
    Instantiate("LivesCounter", screen)->GetComponent<LivesController>()->UpdateLifeText();
    EXPECT_TRUE(Sight::FindVisible("Value").empty());

    Do("tap Endless");
    Do("until visible InfiniteLivesTooltip");
    Do("wait 0.5");
    // A tap in the middle of the screen, away from any named button, has to close the tooltip.
    game->Tap(Screen::Size() / 2.0f);
    EXPECT_TRUE(Sight::FindVisible("InfiniteLivesTooltip").empty());
}
