/*
 * Checks which changelog version is offered, to whom, and when its gift is paid. A test sets the
 * versions, launches at a level and then calls Check, which returns the popup or an empty Ref.
 * SaveKeys::ChangelogVersion carries the state between checks: it holds the last version dealt
 * with, and a later check offers only something newer.
 */
#include "economy/EconomyTest.h"
#include "economy/changelog/ChangelogManager.h"
#include "economy/changelog/ChangelogPopup.h"
#include "save/SaveKeys.h"

namespace {

std::string Version(int version, int soft, int hard, const std::string& minimum) {
    return fmt::format(
        R"({{"changelogVersion": {}, "softCurrencyReward": {}, "hardCurrencyReward": {}, "minimumClientVersion": "{}"}})",
        version, soft, hard, minimum);
}

class ChangelogTest : public EconomyTest {
protected:
    void SetVersions(const std::vector<std::string>& versions) {
        // The whole list is JSON text stored as the string value of a single row, so it is encoded
        // twice.
        const std::string list = R"({"changelogVersions": [)" + Strings::Join(versions, ",") + "]}";
        SetTable("changelogVersions", Json::Object({{"id", "changelogVersions"}, {"value", list}}).Dump());
    }
    void LaunchAtLevel(int level) {
        Launch();
        // The versions can be read only after Launch has loaded the tables. The level is set last,
        // on the player that this Launch made.
        ChangelogManager::UpdateValues();
        player->SetLevel(level);
    }
    /// The popup that the check asks for, once it is shown.
    Ref<ChangelogPopup> Check() {
        ChangelogManager::CheckShowChangelog();
        Step();
        return FindComponent<ChangelogPopup>();
    }
    // A popup without a text key gives an empty string, so the comparison fails instead of the
    // access throwing.
    static std::string BodyKey(const Ref<ChangelogPopup>& popup) { return popup->messageText->TextKey().value_or(""); }
};

}  // namespace

TEST_F(ChangelogTest, OnlyTheNewestVersionIsOfferedAndItsGiftClaimedOnce) {
    SetVersions({Version(3, 10, 1, "1.0.0"), Version(4, 20, 2, "1.0.0"), Version(5, 30, 3, "1.0.0")});
    LaunchAtLevel(4);
    // With 3 stored, versions 4 and 5 are both new. Only 5 is offered, and the claim pays its own
    // 30 coins and 3 crystals, not the 50 and 5 of both together.
    SaveKeys::ChangelogVersion.SetValue(3);
    const int coins = player->Coins();
    const int crystals = player->HardCurrency();

    const Ref<ChangelogPopup> popup = Check();
    ASSERT_TRUE(popup);
    EXPECT_EQ(BodyKey(popup), "MENU_CHANGELOG_BODY_5");
    popup->OkButton();
    Step();
    EXPECT_EQ(SaveKeys::ChangelogVersion.Value(), 5);
    EXPECT_EQ(player->Coins(), coins + 30);
    EXPECT_EQ(player->HardCurrency(), crystals + 3);
    EXPECT_FALSE(Check()) << "version 4 is never offered";
}

TEST_F(ChangelogTest, ClosingWithoutClaimingLeavesTheGiftDue) {
    SetVersions({Version(1, 10, 1, "1.0.0")});
    LaunchAtLevel(4);
    const int coins = player->Coins();
    // The second pass also proves that the popup comes back after it was closed with the back key.
    for (const bool isBack : {true, false}) {
        const Ref<ChangelogPopup> popup = Check();
        ASSERT_TRUE(popup);
        if (isBack) {
            popup->OnBackPressed();
        } else {
            popup->CancelButton();
        }
        Step();
        EXPECT_EQ(SaveKeys::ChangelogVersion.Value(), 0);
        EXPECT_EQ(player->Coins(), coins);
    }
}

TEST_F(ChangelogTest, AVersionNeedsItsGameAndANewPlayerPassesItBy) {
    // Version 2 asks for game 1.0.1 and is passed over, so the newest version that this game
    // satisfies is 1.
    SetVersions({Version(1, 10, 1, "1.0.0"), Version(2, 20, 2, "1.0.1")});
    LaunchAtLevel(4);
    const Ref<ChangelogPopup> popup = Check();
    ASSERT_TRUE(popup);
    EXPECT_EQ(BodyKey(popup), "MENU_CHANGELOG_BODY_1") << "this game is 1.0.0";
    popup->CancelButton();
    Step();

    // At level 1 the version is marked as seen without a popup or a gift. The key becomes 1, not
    // 2, so the version that needs a newer game is not used up.
    player->SetLevel(1);
    const int coins = player->Coins();
    EXPECT_FALSE(Check());
    EXPECT_EQ(SaveKeys::ChangelogVersion.Value(), 1);
    EXPECT_EQ(player->Coins(), coins);
}

TEST_F(ChangelogTest, AVersionThatCannotBeReadIsLeftOut) {
    // The second entry has text where a number belongs. It costs only itself: the list keeps
    // version 1.
    SetVersions({Version(1, 10, 1, "1.0.0"), R"({"changelogVersion": "two"})"});
    LaunchAtLevel(4);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("A changelog version cannot be read")));
    ASSERT_EQ(ChangelogManager::changelogVersions.size(), 1u);
    EXPECT_EQ(ChangelogManager::changelogVersions[0].changelogVersion, 1);
}

TEST_F(ChangelogTest, TheFirstClaimAsksOnceToSendWordOfUpdates) {
    SetVersions({Version(1, 10, 1, "1.0.0")});
    LaunchAtLevel(4);
    SaveKeys::PlayerAge.SetValue(30);
    const auto claimAndCountPrompts = [this] {
        // Resetting the key makes the same gift due again. Without this the second Check would
        // return an empty Ref, and the call on it would fail.
        SaveKeys::ChangelogVersion.SetValue(0);
        Check()->OkButton();
        Step();
        int prompts = 0;
        // Prompts are recognised by their title, but every message popup is closed, so none is
        // left over to be counted by the next claim.
        for (const Ref<MessagePopup>& popup : FindComponents<MessagePopup>()) {
            if (popup->titleText && popup->titleText->TextKey() == "MENU_ENABLE_NOTIFICATIONS_TITLE") ++prompts;
            popup->Close();
        }
        Step();
        return prompts;
    };
    EXPECT_EQ(claimAndCountPrompts(), 1);
    EXPECT_FALSE(SaveKeys::FirstTimeUpdateApp.Value());
    EXPECT_EQ(claimAndCountPrompts(), 0) << "the second claim does not ask again";
}
