/*
 * Plays seeded random games, checking that Play returns an empty string for each seed and that the
 * seed alone decides a game's History.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/board/RandomPlay.h"

namespace {

constexpr int turns = 30;

TEST(RandomPlayTest, EveryTurnOnARandomBoardEndsWithEverythingInItsPlace) {
    for (int seed = 1; seed <= RandomPlay::GameCount(); ++seed)
        EXPECT_EQ(RandomPlay(seed).Play(turns), "") << "seed " << seed;
}

TEST(RandomPlayTest, OneSeedGivesOneGame) {
    const struct {
        const char* board;
        std::function<std::unique_ptr<RandomPlay>(std::uint64_t)> begin;
    } boards[] = {
        {"given",
         [](std::uint64_t seed) { return std::make_unique<RandomPlay>(seed, BoardRows(7, "? ? ? ? ? ? ?"), 5); }},
        {"drawn", [](std::uint64_t seed) { return std::make_unique<RandomPlay>(seed); }},
    };
    for (const auto& each : boards) {
        SCOPED_TRACE(each.board);
        const auto play = [&](std::uint64_t seed) {
            // A new game for each call, so that nothing is carried over in the object.
            const std::unique_ptr<RandomPlay> game = each.begin(seed);
            game->Play(turns);
            return game->History();
        };
        const std::vector<std::string> first = play(7);
        EXPECT_NE(play(8), first);
        // Seed 7 is played again after seed 8, so anything that game left behind would show here.
        EXPECT_EQ(play(7), first);
    }
}

}  // namespace
