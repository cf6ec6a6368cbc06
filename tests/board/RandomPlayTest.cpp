#include <gtest/gtest.h>

#include "support/board/RandomPlay.h"

namespace {

constexpr int turns = 30;

TEST(RandomPlayTest, EveryTurnOnARandomBoardEndsWithEverythingInItsPlace) {
    for (int seed = 1; seed <= RandomPlay::GameCount(); ++seed)
        EXPECT_EQ(RandomPlay(seed).Play(turns), "") << "seed " << seed;
}

TEST(RandomPlayTest, OneSeedGivesOneGame) {
    const auto play = [](std::uint64_t seed) {
        RandomPlay game(seed, BoardRows(7, "? ? ? ? ? ? ?"), 5);
        game.Play(turns);
        return game.History();
    };
    const std::vector<std::string> first = play(7);
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

}  // namespace
