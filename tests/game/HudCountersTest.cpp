/*
 * Makes a goal count without playing for it, then compares the board's figures with the text in
 * the HUD. Goals reads the first from the "board" answer and SlotText the second from the "ui"
 * answer, matched by the slot's position.
 */
#include "game/GameTest.h"
#include "level/CurrentLevel.h"

namespace {

/// What the HUD and the goals say of the level while it is played.
class HudCountersTest : public GameTest {
protected:
    HudCountersTest() { Start(); }

    std::vector<Json> Goals() { return Do("board")["goals"].Items(); }

    std::string SlotText(int slot) {
        const std::string path = fmt::format("Hud/Objectives/Goals/Goal{}/Body/Count", slot);
        const Json ui = Do("ui");
        for (const Json& item : ui["items"].Items()) {
            if (item["path"].AsString() == path) return item["text"].AsString();
        }
        // A missing slot gives a text that matches no count, so the failure names the slot.
        return "no slot " + std::to_string(slot);
    }
};

struct ForcedCount {
    int level;
    std::string_view goalClass;
};

// Goals that count what their feature hands them rather than the tiles the board destroys.
constexpr ForcedCount forcedCounts[] = {
    {36, "WinDestroySnowBallTile"},
    {93, "WinDestroyFrimblesCarrot"},
    {40, "WinDestroyHoneyBee"},
    {41, "WinDestroyVeylaMagicFrimmyTile"},
};

TEST_F(HudCountersTest, AGoalCountedByItsFeatureShowsItsCountInItsSlot) {
    for (const ForcedCount& forced : forcedCounts) {
        SCOPED_TRACE(forced.goalClass);
        Do(fmt::format("level {}", forced.level));
        const std::vector<Json> before = Goals();

        Ref<AbstractWinCondition> goal;
        // Found by its class, as a level may have other goals beside it.
        for (const Ref<AbstractWinCondition>& each : CurrentLevel::Goals().WinConditions()) {
            if (each->Type().Name() == forced.goalClass) goal = each;
        }
        ASSERT_TRUE(goal);
        // Raised twice, to show that the counts add up.
        goal->RaiseForceScoreUpdate();
        goal->RaiseForceScoreUpdate();
        Do("wait 0.5");

        const std::vector<Json> after = Goals();
        ASSERT_EQ(after.size(), before.size());
        int counted = 0;
        for (int slot = 0; slot < std::ssize(after); ++slot) {
            const int have = after[slot]["have"].AsInt();
            EXPECT_EQ(SlotText(slot), fmt::format("{} / {}", have, after[slot]["need"].AsInt())) << "slot " << slot;
            counted += have - before[slot]["have"].AsInt();
        }
        // Summed over all slots: two raises must add 2, so neither a lost count nor one that also
        // moves another goal passes.
        EXPECT_EQ(counted, 2);
    }
}

}  // namespace
