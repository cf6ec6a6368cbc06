#include <gtest/gtest.h>

#include <cstdlib>

#include "support/board/RandomPlay.h"

namespace {

constexpr int turns = 30;

/// A longer run: QUILLARY_RANDOM_GAMES=2000 board_tests --gtest_filter='RandomPlay*'
int GameCount() {
    const char* wanted = std::getenv("QUILLARY_RANDOM_GAMES");
    return wanted ? std::stoi(wanted) : 25;
}

TEST(RandomPlayTest, EveryTurnOnARandomBoardEndsWithEverythingInItsPlace) {
    for (int seed = 1; seed <= GameCount(); ++seed) EXPECT_EQ(RandomPlay(seed).Play(turns), "") << "seed " << seed;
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
