#include "economy/GameManager.h"
#include "economy/daily/DailyRewardsManager.h"
#include "economy/daily/DailyRewardsPopup.h"
#include "game/GameTest.h"
#include "playtest/IsoTime.h"
#include "save/SaveKeys.h"
#include "scenes/GameContext.h"

namespace {

using namespace std::chrono;

constexpr int day = 86400;

/// A player who comes back to the castle day after day, by touches alone.
class DailyRewardsPlayTest : public GameTest {
protected:
    /// A restart on that day, up to the room; `atTitle` runs before Play is pressed.
    void EnterCastleOnDay(int dayNumber, const std::function<void()>& atTitle = {}) {
        Start({.data = saveFolder.Path(), .clock = firstDay + seconds(std::int64_t{dayNumber} * day)});
        Do("until visible Play");
        GameManager::Instance()->DustRoom();
        if (atTitle) atTitle();
        Do("tap Play");
        game->WaitUntil([] { return GameManager::IsInCastle() && !GameContext::Instance()->IsLoadingScene(); },
                        "the room");
        Do("wait 2");
    }
    static bool Shows(const std::string& object) {
        const Ref<SceneObject> found = SceneObject::Find(object);
        return found && found->IsActive();
    }
    void Tap(const std::string& object) {
        Do("until visible " + object);
        Do("tap " + object);
        Do("wait 1");
    }
    /// What the player owns of coins, crystals and hammers, with what still lies on the floor to be collected.
    static std::array<int, 3> Wealth() {
        const GameManager& player = *GameManager::Instance();
        return {player.Coins() + player.GroundCoins(), player.HardCurrency() + player.GroundCrystals(),
                player.GetNumPowerups(GameManager::Powerups::Hammer)};
    }
    /// Picks the plate, and answers what it hid.
    DailyRewardsManager::DailyReward Pick(int plate) {
        Tap(fmt::format("Plates/Plate{}", plate + 1));
        return FindComponent<DailyRewardsPopup>()->Rewards().at(plate);
    }
    static std::array<int, 3> With(std::array<int, 3> wealth, const DailyRewardsManager::DailyReward& reward) {
        using enum DailyRewardsManager::DailyRewardType;
        if (reward.rewardType == SoftCurrency) wealth[0] += reward.amount;
        if (reward.rewardType == HardCurrency) wealth[1] += reward.amount;
        if (reward.rewardType == Powerup1) wealth[2] += reward.amount;
        return wealth;
    }

    TempFolder saveFolder;
    /// 10:00 UTC, well inside a game day.
    UtcTime firstDay{seconds(1'799'920'800)};
};

/// The same player on a calendar from 2038 on, whose seconds since 1970 no longer fit in 32 bits.
class LateDailyRewardsPlayTest : public DailyRewardsPlayTest, public testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(LateDailyRewardsPlayTest, ANewDayBringsThePlatesOnceInAnyYear) {
    firstDay = *ParseIsoTime(GetParam());
    EnterCastleOnDay(0);
    EXPECT_FALSE(Shows("DailyRewardsPopup(Clone)")) << "none on the first day";

    EnterCastleOnDay(1);
    const std::array<int, 3> before = Wealth();
    const DailyRewardsManager::DailyReward reward = Pick(2);
    Tap("Answers/Ok");
    EXPECT_EQ(Wealth(), With(before, reward));
    EnterCastleOnDay(1);
    EXPECT_FALSE(Shows("DailyRewardsPopup(Clone)")) << "once a day";
    EnterCastleOnDay(2);
    EXPECT_TRUE(Shows("DailyRewardsPopup(Clone)"));
    EXPECT_EQ(DailyRewardsManager::ConsecutiveDaysReceivedDailyReward(), 1);
}

INSTANTIATE_TEST_SUITE_P(Years, LateDailyRewardsPlayTest,
                         testing::Values("2038-01-19T10:00:00Z", "2040-06-01T10:00:00Z", "2100-01-01T10:00:00Z"));

TEST_F(DailyRewardsPlayTest, ThePlatesComeOncePerDayAndPayTheirPickOnClose) {
    EnterCastleOnDay(0);
    EXPECT_FALSE(Shows("DailyRewardsPopup(Clone)")) << "none on the first day";
    EXPECT_FALSE(Shows("LivesFlow/DailyReward"));

    EnterCastleOnDay(1);
    const std::array<int, 3> before = Wealth();
    const DailyRewardsManager::DailyReward reward = Pick(1);
    EXPECT_EQ(Wealth(), before) << "paid on close";
    Tap("Answers/Ok");
    EXPECT_EQ(Wealth(), With(before, reward));
    EXPECT_FALSE(Shows("LivesFlow/DailyReward"));
    EnterCastleOnDay(1);
    EXPECT_FALSE(Shows("DailyRewardsPopup(Clone)")) << "once a day";
    EXPECT_EQ(Wealth(), With(before, reward)) << "and paid once";

    // Closed unpicked, the plates pay nothing and wait behind the side button.
    EnterCastleOnDay(2);
    const std::array<int, 3> unpicked = Wealth();
    Tap("DailyRewardsPopup(Clone)/Panel/Close");
    EXPECT_EQ(Wealth(), unpicked);
    Tap("LivesFlow/DailyReward");
    const DailyRewardsManager::DailyReward later = Pick(0);
    Tap("Answers/Ok");
    EXPECT_EQ(Wealth(), With(unpicked, later));
    EXPECT_EQ(SaveKeys::ConsecutiveDaysReceivedDailyReward.Value(), 2);

    // A day missed starts the streak again.
    EnterCastleOnDay(4);
    Pick(2);
    Tap("Answers/Ok");
    EXPECT_EQ(SaveKeys::ConsecutiveDaysReceivedDailyReward.Value(), 1);
    EXPECT_EQ(SaveKeys::DaysReceivedDailyReward.Value(), 3);
}

TEST_F(DailyRewardsPlayTest, TheChangelogGiftComesOnceAndNotAtLevelOne) {
    EnterCastleOnDay(0);
    EXPECT_FALSE(Shows("ChangelogPopup(Clone)")) << "a new player passes it by";
    EXPECT_EQ(SaveKeys::ChangelogVersion.Value(), 1);

    Start({.data = saveFolder.Path()});
    Do("until visible Play");
    SaveKeys::ChangelogVersion.SetValue(0);
    GameManager::Instance()->SetLevel(3);
    // A lesson due in the room would come first, and the gift wait for it: this player has had them.
    SkipTutorials();
    Do("quit");

    EnterCastleOnDay(0);
    ASSERT_TRUE(Shows("ChangelogPopup(Clone)"));
    const std::array<int, 3> before = Wealth();
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Wealth(), before);
    EnterCastleOnDay(0);
    ASSERT_TRUE(Shows("ChangelogPopup(Clone)")) << "back leaves it due";
    Tap("ChangelogPopup(Clone)/Panel/Answers/Ok");
    EXPECT_EQ(Wealth(), (std::array{before[0] + 150, before[1] + 10, before[2]}));
    EnterCastleOnDay(0);
    EXPECT_FALSE(Shows("ChangelogPopup(Clone)"));
}
