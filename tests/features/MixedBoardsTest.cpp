/*
 * Plays random boards, strewn with obstacles, covers and special tiles, to see that play comes to
 * rest. A seeded source draws the board cell by cell, larger features are laid over it, and
 * RandomPlay plays it and returns a text that is empty if all went well.
 */
#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "support/board/RandomPlay.h"

namespace {

using Layout = std::vector<std::vector<std::string>>;

/// A loop of four, on two rows from that one down, with one rider that is no plain gem.
void AddBelts(Layout& cells, int row, int col, RandomSource& random) {
    const std::vector<std::string> riders{"220101", "220301", "221201", "221900", "222000"};
    cells[row][col] = riders[random.Range(0, static_cast<int>(riders.size()))];
    cells[row][col + 1] = "230001";
    cells[row + 1][col + 1] = "240001";
    cells[row + 1][col] = "210001";
}

/// What takes several cells, each on rows of its own. The exit lies below the entry, or tiles could circle for ever.
void AddLargeFeatures(Layout& cells, RandomSource& random) {
    // Range leaves out its upper end, so this gives at most the last column but one: with five
    // columns, 0 to 3. Some features below also write the column after it.
    const auto anyColumn = [&] { return random.Range(0, static_cast<int>(cells[0].size()) - 1); };
    if (random.Value() < 0.5f) {
        const int col = anyColumn();
        cells[0][col] = "2500";
        cells[0][col + 1] = "?";
    }
    if (random.Value() < 0.5f) AddBelts(cells, 2, anyColumn(), random);
    if (random.Value() < 0.5f) {
        cells[1][anyColumn()] = "1A+1";
        cells[4][anyColumn()] = "1B+1";
    }
}

BoardRows DrawMixedBoard(RandomSource& random) {
    const std::vector<std::string> features{"120001", "330001", "201",    "401",  "120301", "1701",
                                            "1401",   "101",    "310101", "1001", "1101",   "1201",
                                            "1900",   "2000",   "@",      "_",    "X"};
    const float featureShare = random.Range(0.15f, 0.45f);
    const int columns = random.Range(5, 10);
    // Five rows are the least that works, as AddLargeFeatures may write to row 4.
    Layout cells(random.Range(5, 10));
    for (std::vector<std::string>& row : cells) {
        for (int col = 0; col < columns; ++col) {
            const bool isFeature = random.Value() < featureShare;
            row.push_back(isFeature ? features[random.Range(0, static_cast<int>(features.size()))] : "?");
        }
    }
    // Laid last, since it overwrites cells that the loop has to have filled.
    AddLargeFeatures(cells, random);

    BoardRows rows;
    for (const std::vector<std::string>& row : cells) rows.push_back(Strings::Join(row, " "));
    return rows;
}

TEST(MixedBoards, CoversAndSpecialTilesAlwaysComeToRest) {
    for (int seed = 1; seed <= RandomPlay::GameCount(); ++seed) {
        RandomSource random(seed);
        // Board and play are drawn from the seed, so the seed in the message is enough to play a
        // failed game again.
        const BoardRows rows = DrawMixedBoard(random);
        EXPECT_EQ(RandomPlay(seed, rows, random.Range(4, 7)).Play(25), "") << "seed " << seed;
    }
}

}  // namespace
