#include <gtest/gtest.h>

#include "support/board/RandomPlay.h"

namespace {

BoardRows DrawMixedBoard(RandomSource& random) {
    const std::vector<std::string> features{"120001", "330001", "201",  "401",  "120301", "1701", "1401", "101",
                                            "310101", "1001",   "1101", "1201", "@",      "_",    "X"};
    const float featureShare = random.Range(0.15f, 0.45f);
    const int columns = random.Range(5, 10);
    BoardRows rows(random.Range(5, 10));
    for (std::string& row : rows) {
        for (int col = 0; col < columns; ++col) {
            const bool isFeature = random.Value() < featureShare;
            row += (isFeature ? features[random.Range(0, static_cast<int>(features.size()))] : "?") + " ";
        }
    }
    return rows;
}

TEST(MixedBoards, CoversAndSpecialTilesAlwaysComeToRest) {
    for (int seed = 1; seed <= RandomPlay::GameCount(); ++seed) {
        RandomSource random(seed);
        const BoardRows rows = DrawMixedBoard(random);
        EXPECT_EQ(RandomPlay(seed, rows, random.Range(4, 7)).Play(25), "") << "seed " << seed;
    }
}

}  // namespace
