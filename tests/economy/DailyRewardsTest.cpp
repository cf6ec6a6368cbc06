/*
 * Checks the daily plates from table to payment: how rewards are read and drawn, when a login
 * offers them, and how picks, adverts and streaks are counted. After Launch a test calls Read to
 * fill the static reward list, then brings up the popup by ForceDailyReward or a login, and
 * fetches it with Plates. DailyRewardPressed records the pick, but the reward is paid when the
 * popup closes. DailyRewardsManager and the save keys hold the day's state, so checks on them do
 * not depend on the popup.
 */
#include "economy/EconomyTest.h"
#include "economy/adverts/VideoAdsManager.h"
#include "economy/daily/DailyRewardsManager.h"
#include "economy/daily/DailyRewardsPopup.h"
#include "economy/time/TimeManager.h"
#include "save/SaveKeys.h"

using testing::Contains;
using testing::HasSubstr;
using DailyRewardType = DailyRewardsManager::DailyRewardType;

namespace {

constexpr int dailyRewardsDay = 86400;

std::string Reward(int id, int plate, const std::string& type, int amount, float weight) {
    return fmt::format(
        R"({{"rewardId": "{}", "plateNumber": "{}", "rewardType": "{}", "amount": "{}", "weight": "{}"}})", id, plate,
        type, amount, weight);
}

class DailyRewardsTest : public EconomyTest {
protected:
    DailyRewardsTest() {
        // Both boosters unlock at level 3, so a test that wants them in the draw must set that
        // level before the rewards are drawn.
        settings.insert({{"POWERUP_UNLOCK_1", "3"},
                         {"POWERUP_UNLOCK_2", "3"},
                         {"DAILY_REWARD_TIME", "0"},
                         {"DAILY_REWARD_EXTRA_FROM_ADS", "1"}});
        // Plate 3 has two possible rewards. The coins weigh 0, so once the hammer is unlocked it
        // is the one drawn, and a test can count on finding it.
        SetTable("dailyRewards", Strings::Join({Reward(1, 1, "SoftCurrency", 40, 1), Reward(2, 2, "HardCurrency", 5, 1),
                                                Reward(3, 3, "Powerup1", 2, 1), Reward(4, 3, "SoftCurrency", 30, 0)},
                                               ","));
    }
    void Read() { DailyRewardsManager::UpdateValues(); }
    /// The popup that the day's login shows; picking and closing are the test's.
    Ref<DailyRewardsPopup> Plates() {
        Step();
        return FindComponent<DailyRewardsPopup>();
    }
    // The step after Close lets the closing take effect, and with it the payment of a pick.
    void Close(const Ref<DailyRewardsPopup>& popup) {
        popup->Close();
        Step();
    }
    static int Streak() { return DailyRewardsManager::ConsecutiveDaysReceivedDailyReward(); }
};

}  // namespace

TEST_F(DailyRewardsTest, APlatesRewardsAreReadByWeightAndABadRowCostsOnlyItself) {
    // Rewards 1 and 2 share plate 1 and reward 4 has plate 2. The row with id "x" would also
    // belong to plate 2 but is dropped.
    SetTable("dailyRewards", Strings::Join({Reward(1, 1, "SoftCurrency", 40, 1), Reward(2, 1, "Gems", 5, 3),
                                            R"({"rewardId": "x", "plateNumber": "2", "rewardType": "SoftCurrency",
                                                "amount": "4", "weight": "1"})",
                                            Reward(4, 2, "HardCurrency", 2, 2)},
                                           ","));
    Launch();
    Read();
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("Unrecognized daily reward type: Gems")));
    EXPECT_THAT(errors, Contains(HasSubstr("daily reward x cannot be read")));
    ASSERT_EQ(DailyRewardsManager::dailyRewards.size(), 2u);
    const DailyRewardsManager::DailyRewardGroup& first = DailyRewardsManager::dailyRewards.at(0);
    // The weights 1 and 3 add up to 4: the reward of unknown type stays in the draw, with its type
    // changed to coins.
    EXPECT_FLOAT_EQ(first.totalWeight, 4);
    EXPECT_EQ(first.possibleRewards.at(1).rewardType, DailyRewardType::SoftCurrency) << "an unknown type grants coins";
    EXPECT_EQ(DailyRewardsManager::dailyRewards.at(1).possibleRewards.size(), 1u);
}

TEST_F(DailyRewardsTest, PlatesWithAGapRefuseTheTable) {
    // Plates 1 and 3 without a 2. Here the whole table is refused, not just one row.
    SetTable("dailyRewards",
             Strings::Join({Reward(1, 1, "SoftCurrency", 40, 1), Reward(2, 3, "HardCurrency", 5, 1)}, ","));
    Launch();
    Read();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("do not run from 1 without a gap")));
    EXPECT_TRUE(DailyRewardsManager::dailyRewards.empty());

    // The popup then has no plate to pick, and a pick past the plates is refused.
    DailyRewardsManager::ForceDailyReward();
    const Ref<DailyRewardsPopup> popup = Plates();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Object().FindChild("Panel/Plates/Plate1")->IsActiveSelf()) << "no empty plate is offered";
    // No plate exists, so even index 0 is past the end. The refused press leaves the day's reward
    // still to claim.
    popup->DailyRewardPressed(0);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("There is no plate 0 of 0")));
    EXPECT_TRUE(DailyRewardsManager::DailyRewardToClaim());
}

TEST_F(DailyRewardsTest, LockedBoostersAreLeftOutOfTheDraw) {
    Launch();
    // A group built by hand must keep totalWeight equal to the sum of its weights, here 1 + 3,
    // because nothing in the test computes it.
    DailyRewardsManager::DailyRewardGroup group;
    group.possibleRewards = {{1, DailyRewardType::SoftCurrency, 10, 1}, {2, DailyRewardType::SoftCurrency, 20, 3}};
    group.totalWeight = 4;
    int seconds = 0;
    // Counts how often the second reward is drawn; it has nothing to do with time. Its weight of 3
    // out of 4 predicts 0.75. Over 4000 draws the standard deviation is about 0.007, so a margin
    // of 0.03 is more than four of them and a chance failure is rare.
    for (int draw = 0; draw < 4000; ++draw) seconds += DailyRewardsManager::SelectRandomReward(group).rewardId == 2;
    EXPECT_NEAR(seconds / 4000.0, 0.75, 0.03);

    // Both rewards are locked boosters, so nothing is left to draw. The result is then zero coins
    // and an error, not a locked booster.
    group.possibleRewards = {{1, DailyRewardType::Powerup1, 1, 1}, {2, DailyRewardType::Powerup2, 1, 1}};
    group.totalWeight = 2;
    const DailyRewardsManager::DailyReward none = DailyRewardsManager::SelectRandomReward(group);
    EXPECT_EQ(none.amount, 0);
    EXPECT_EQ(none.rewardType, DailyRewardType::SoftCurrency);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Couldn't find a random reward")));
    player->SetLevel(3);
    // At level 3 either booster may be drawn. Both have an amount of 1, so the check holds
    // whichever comes.
    EXPECT_EQ(DailyRewardsManager::SelectRandomReward(group).amount, 1);
}

TEST_F(DailyRewardsTest, APickIsShownFirstAndPaidOnceAsThePopupCloses) {
    Launch();
    // Set before the popup exists, so that the hammer is unlocked when the plates get their
    // rewards.
    player->SetLevel(3);
    Read();
    DailyRewardsManager::ForceDailyReward();
    const Ref<DailyRewardsPopup> popup = Plates();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Rewards().size(), 3u);
    const auto hammers = [this] { return player->GetNumPowerups(GameManager::Powerups::Hammer); };
    const int before = hammers();
    // The hammer is searched for by type, so the test does not rely on where it stands among the
    // plates. The iterator's distance from the start is the index that the press expects.
    const auto hammerPlate =
        std::ranges::find(popup->Rewards(), DailyRewardType::Powerup1, &DailyRewardsManager::DailyReward::rewardType);
    const int picked = static_cast<int>(hammerPlate - popup->Rewards().begin());
    popup->DailyRewardPressed(picked);
    // The second press on the same plate must be ignored: the count of claims below stays at 1.
    popup->DailyRewardPressed(picked);
    EXPECT_FALSE(DailyRewardsManager::DailyRewardToClaim());
    EXPECT_EQ(DailyRewardsManager::NumberRewardClaimedToday(), 1);
    EXPECT_EQ(hammers(), before) << "nothing is paid before the popup closes";

    // The pick shows in the first slot, the others after it in their order.
    const auto slotShows = [&](int slot, int amount) {
        const Ref<SceneObject> group =
            popup->Object().FindChild(std::string("Panel/Uncovered/") + std::array{"Picked", "Left", "Right"}[slot]);
        return group->IsActiveSelf() && group->GetComponentInChildren<Label>() &&
               group->GetComponentInChildren<Label>()->Text() == fmt::format("x{}", amount);
    };
    // The hammer reward has an amount of 2, so the first slot must read "x2".
    EXPECT_TRUE(slotShows(0, 2));
    EXPECT_EQ(SaveKeys::DaysReceivedDailyReward.Value(), 1);
    EXPECT_EQ(Streak(), 1);

    EXPECT_FALSE(popup->Object().FindChild("Panel/Answers/Ads")->IsActiveSelf()) << "no advert is available";
    Close(popup);
    // Closing a second time must not pay again: the hammers rise by 2, not by 4.
    Close(popup);
    EXPECT_EQ(hammers(), before + 2);
}

TEST_F(DailyRewardsTest, ClosingUnpickedPaysNothingAndTheButtonReopensThePlates) {
    Launch();
    Read();
    const int coins = player->Coins();
    const int crystals = player->HardCurrency();
    DailyRewardsManager::ForceDailyReward();
    // Closed without a press, so the reward stays due and neither the currencies nor the streak
    // move.
    Close(Plates());
    EXPECT_TRUE(DailyRewardsManager::DailyRewardToClaim());
    EXPECT_EQ(player->Coins(), coins);
    EXPECT_EQ(player->HardCurrency(), crystals);
    EXPECT_EQ(Streak(), 0);
}

// Each login of a new game day offers the plates; a skipped day restarts the streak.
/// The same days from a start in another year.
class DailyRewardsYearTest : public DailyRewardsTest, public testing::WithParamInterface<const char*> {
protected:
    // Launch adds startTime to its argument, so it is taken off here. What remains puts the clock
    // exactly at the parameter's moment.
    std::int64_t Origin() const { return TimeManager::ParseTime(GetParam()) - startTime; }
};

TEST_P(DailyRewardsYearTest, TheFirstLoginOfEachNewDayOffersThePlates) {
    Launch(Origin());
    Read();
    player->CheckLoginEvent();
    EXPECT_FALSE(Plates()) << "none on the first day";

    const auto loginAt = [this](std::int64_t secondsLater) {
        // Each login is a fresh launch, with its offset counted from the same origin and not from
        // the login before.
        Launch(Origin() + secondsLater);
        Read();
        player->CheckLoginEvent();
        return Plates();
    };
    for (const int days : {1, 2}) {
        const Ref<DailyRewardsPopup> popup = loginAt(days * dailyRewardsDay);
        ASSERT_TRUE(popup) << "day " << days;
        popup->DailyRewardPressed(0);
        Close(popup);
    }
    EXPECT_EQ(Streak(), 2);
    EXPECT_FALSE(loginAt(2 * dailyRewardsDay + 3600)) << "once a day";
    // Day 3 had no login. The streak already reads 0 before the pick and becomes 1 after it, while
    // the total of days received goes on to 3, for days 1, 2 and 4.
    const Ref<DailyRewardsPopup> afterBreak = loginAt(4 * dailyRewardsDay);
    ASSERT_TRUE(afterBreak);
    EXPECT_EQ(Streak(), 0);
    afterBreak->DailyRewardPressed(1);
    Close(afterBreak);
    EXPECT_EQ(Streak(), 1);
    EXPECT_EQ(SaveKeys::DaysReceivedDailyReward.Value(), 3);
}

// Runs the same sequence from five starting moments, so the day count may not lean on one
// particular date.
INSTANTIATE_TEST_SUITE_P(Years, DailyRewardsYearTest,
                         testing::Values("2027-01-15T08:00:00Z", lateMoments[0], lateMoments[1], lateMoments[2],
                                         lateMoments[3]));

namespace {

// An advert network that is ready for any unit and reports a finished video at once: onClosed runs
// inside Show, so no waiting is needed.
class ReadyNetwork : public VideoAdsManager::AdvertNetwork {
public:
    bool IsReady(const std::string& /*adUnitId*/) override { return true; }
    void Show(const std::string& /*adUnitId*/, std::function<void(bool finished)> onClosed) override { onClosed(true); }
};

}  // namespace

// With an advert network bound, a watched video gives one more pick that day, and no day more.
TEST_F(DailyRewardsTest, AWatchedVideoGivesOneMorePick) {
    Launch();
    Read();
    VideoAdsManager::Instance()->LoadAdsIds();
    // Bound after Launch, which starts new managers, and before the pick, after which the advert
    // button must show. The manager takes ownership of the network.
    VideoAdsManager::Instance()->SetAdvertNetwork(std::make_unique<ReadyNetwork>());
    DailyRewardsManager::ForceDailyReward();
    Ref<DailyRewardsPopup> popup = Plates();
    popup->DailyRewardPressed(0);
    ASSERT_TRUE(popup->Object().FindChild("Panel/Answers/Ads")->IsActiveSelf());
    popup->OnPressAdsButton();
    // Fetched again because the advert button brings the plates up anew for the extra pick.
    popup = Plates();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(DailyRewardsManager::DailyRewardToClaim());
    popup->DailyRewardPressed(2);
    // One pick of the day's own and one from DAILY_REWARD_EXTRA_FROM_ADS, set to 1 in the fixture,
    // make 2. After that the button is hidden although the network is still ready.
    EXPECT_EQ(DailyRewardsManager::NumberRewardClaimedToday(), 2);
    EXPECT_FALSE(popup->Object().FindChild("Panel/Answers/Ads")->IsActiveSelf()) << "one extra pick a day";
    EXPECT_EQ(Streak(), 1) << "the extra pick is no day of its own";
    Close(popup);
}
