/*
 * Shows the contents of one chest in two different popups and compares the amounts read back from
 * the interface, slot by slot, with the chest's own. The fixture starts the game and waits at the
 * title; the test then opens, reads and closes one popup per round.
 */
#include "economy/challenge/EventKeyCollectionReward.h"
#include "economy/rewards/RewardPopup.h"
#include "economy/rewards/RewardTooltipPopup.h"
#include "engine/base/Screen.h"
#include "game/GameTest.h"

namespace {

class ChestRewardsTest : public GameTest {
protected:
    ChestRewardsTest() {
        Start();
        Do("until visible Play");
    }

    /// The amount under each picture of the popup's row of rewards, by the picture's slot; none for a hidden slot.
    std::map<std::string, std::string> AmountsShown(std::string_view popup) {
        std::map<std::string, std::string> amounts;
        const Json ui = Do("ui");
        for (const Json& item : ui["items"].Items()) {
            const std::string& path = item["path"].AsString();
            if (!path.starts_with(popup) || !path.ends_with("/Amount")) continue;
            // A path that ends in "/Hammer/Amount" first loses the seven characters of "/Amount",
            // then everything up to its last slash, which leaves "Hammer" as the key.
            const std::string slot = path.substr(0, path.size() - std::string_view("/Amount").size());
            amounts[slot.substr(slot.rfind('/') + 1)] = item["text"].AsString();
        }
        return amounts;
    }
};

struct ChestPopup {
    std::string_view name;
    void (*show)(const std::vector<int>& rewards);
};

const ChestPopup chestPopups[] = {
    {"ChestUnlockedPopup", [](const std::vector<int>& rewards) { ShowChestUnlockedPopup(rewards); }},
    {"RewardTooltipPopup",
     [](const std::vector<int>& rewards) { ShowRewardsTooltipPopup(rewards, Screen::Size() / 2.0f); }},
};

TEST_F(ChestRewardsTest, EachRewardOfAChestShowsUnderItsOwnPicture) {
    EventKeyCollectionReward chest;
    chest.softCurrencyReward = 150;
    chest.hardCurrencyReward = 3;
    // All six amounts differ, so two rewards shown under each other's pictures would fail the
    // comparison.
    chest.powerups = {1, 2, 4, 5};  // hammers, colour bombs, lines, bombs
    const std::map<std::string, std::string> expected = {{"Coins", "x150"},   {"Crystals", "x3"},    {"Hammer", "x1"},
                                                         {"ColorBomb", "x2"}, {"Directional", "x4"}, {"Bomb", "x5"}};
    for (const ChestPopup& popup : chestPopups) {
        SCOPED_TRACE(popup.name);
        popup.show(chest.Contents());
        Do(fmt::format("until visible {}", popup.name));
        Do("wait 0.6");
        // The maps are compared whole: a slot that is missing, or one that shows without being
        // expected, fails just as a wrong amount does.
        EXPECT_EQ(AmountsShown(fmt::format("{}(Clone)", popup.name)), expected);
        Do("back");
    }
}

}  // namespace
