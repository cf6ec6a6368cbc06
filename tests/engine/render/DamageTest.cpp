/*
 * Checks how changed parts of a picture, given as x, y, width and height, are gathered into few
 * blocks, and how shapes noted each frame become the blocks to redraw and to show. A frame runs in
 * order: Note for each shape, then Assess, which returns what changed since the last frame, then
 * Shown, which gives the blocks that cover the noted shapes.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/Damage.h"

namespace {

using Blocks = std::vector<glm::ivec4>;

TEST(DamageTest, GathersBlocksThatLieCloseAndKeepsFarOnesApart) {
    const struct {
        const char* what;
        Blocks blocks;
        Blocks gathered;
    } cases[] = {
        {"nothing", {}, {}},
        {"an empty block", {{5, 5, 0, 10}}, {}},
        {"two far corners", {{0, 0, 50, 50}, {1000, 600, 50, 50}}, {{0, 0, 50, 50}, {1000, 600, 50, 50}}},
        {"two that overlap", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
        {"side by side", {{0, 0, 100, 100}, {104, 0, 100, 100}}, {{0, 0, 204, 100}}},
        {"a chain that joins only once its first two have",
         {{0, 0, 400, 400}, {1200, 0, 400, 400}, {400, 0, 800, 400}},
         {{0, 0, 1600, 400}}},
    };
    // Blocks are compared as a list, so their order counts too. Side by side, the gap of 4 pixels
    // from 100 to 104 is bridged, giving a width of 204.
    for (const auto& [what, blocks, gathered] : cases) EXPECT_EQ(Gl::Gather(blocks), gathered) << what;
}

// Each block shown is laid over the picture once, so no pixel may lie in two.
TEST(DamageTest, TheBlocksShownCoverEveryShapeAndNeverOverlap) {
    const glm::ivec4 view{0, 0, 1280, 720};
    // The second shape starts 6 pixels before the first, at 433 against 439, so their block must
    // grow to hold both, while the third lies wholly inside. The tall one on the left ends at 204,
    // 25 pixels short of 229, and stays apart.
    const Blocks shapes{{229, 439, 823, 223}, {494, 433, 23, 23}, {300, 500, 10, 10},
                        {16, 383, 188, 325},  {16, 8, 188, 111},  {1183, 625, 83, 83}};
    Gl::Damage damage;
    for (size_t i = 0; i < shapes.size(); ++i) damage.Note(i, shapes[i]);
    damage.Assess(0, view);
    const Blocks shown = damage.Shown();
    for (const glm::ivec4& shape : shapes) {
        // The overlap equals the shape only if a single block holds all of it; two blocks that
        // cover it between them would not pass.
        EXPECT_TRUE(std::ranges::any_of(shown, [&](const auto& block) { return Gl::Overlap(block, shape) == shape; }))
            << shape.x << ", " << shape.y;
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_TRUE(Gl::IsEmpty(Gl::Overlap(shown[i], shown[j])));
    }
    EXPECT_EQ(shown.size(), 4) << "the two apart on the left, the corner, and the middle one with what it holds";
}

// Each block costs a pass, so past six the closest are joined, and the far ones stay apart.
TEST(DamageTest, TooManyScatteredBlocksAreJoinedClosestFirst) {
    Blocks scattered;
    for (int i = 0; i < 10; ++i) scattered.push_back({i * 1000, 0, 200, 200});
    scattered[1].x = 700;
    scattered[5].x = 4700;
    scattered[9].x = 8700;
    scattered.push_back({3000, 500, 200, 200});
    // Eleven blocks must become six. Joining across the gap of 300 at x 3000 and the three gaps of
    // 500 leaves seven, so one more pair is joined, 6000 with 7000, across 800.
    EXPECT_EQ(Gl::Gather(scattered), (Blocks{{0, 0, 900, 200},
                                             {2000, 0, 200, 200},
                                             {3000, 0, 200, 700},
                                             {4000, 0, 900, 200},
                                             {6000, 0, 1200, 200},
                                             {8000, 0, 900, 200}}));
}

// A picture laid twice would show twice where two blocks meet, so joining the closest must leave none overlapping.
TEST(DamageTest, TooManyShapesShownAreJoinedWithoutOverlapping) {
    Gl::Damage damage;
    std::vector<glm::ivec4> shapes;
    // Eight columns and five rows, with gaps of 60 pixels across but only 45 between rows, so the
    // cheapest joins are within a column.
    for (int i = 0; i < 40; ++i) shapes.push_back({i % 8 * 160, i / 8 * 145, 100, 100});
    for (size_t i = 0; i < shapes.size(); ++i) damage.Note(i, shapes[i]);
    damage.Assess(0, {0, 0, 1280, 720});
    const Blocks shown = damage.Shown();
    EXPECT_EQ(shown.size(), 32u) << "eight pairs of rows joined, where they lie closest";
    for (const glm::ivec4& shape : shapes) {
        EXPECT_TRUE(std::ranges::any_of(shown, [&](const auto& block) { return Gl::Overlap(block, shape) == shape; }));
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_TRUE(Gl::IsEmpty(Gl::Overlap(shown[i], shown[j])));
    }
}

// Laying a block costs one quad, so an interface's corners and a banner in the middle are laid apart.
TEST(DamageTest, ScatteredShapesAreLaidApart) {
    Gl::Damage damage;
    // Neighbours alternate between two rows 500 pixels apart, and those in one row have 140
    // between them. All ten stay separate, though Gather would stop at six.
    for (int i = 0; i < 10; ++i) damage.Note(i, {i * 120, (i % 2) * 600, 100, 100});
    damage.Assess(0, {0, 0, 1280, 720});
    EXPECT_EQ(damage.Shown().size(), 10u);
}

TEST(DamageTest, AssessesOnlyWhatChangedUnlessTheSettingDid) {
    const glm::ivec4 view{0, 0, 1280, 720};
    Gl::Damage damage;
    damage.Note(1, {0, 0, 10, 10});
    damage.Note(2, {1200, 700, 10, 10});
    EXPECT_EQ(damage.Assess(7, view), Blocks{view}) << "the first frame";

    damage.Note(1, {0, 0, 10, 10});
    damage.Note(3, {1200, 700, 20, 20});
    // Shape 2 is not noted in this frame, so it counts as gone. Its old 10 by 10 block lies within
    // the new 20 by 20 one, which leaves a single block.
    EXPECT_EQ(damage.Assess(7, view), (Blocks{{1200, 700, 20, 20}})) << "where the second shape went and came";

    damage.Note(1, {0, 0, 10, 10});
    damage.Note(3, {1200, 700, 20, 20});
    EXPECT_EQ(damage.Assess(7, view), Blocks{}) << "nothing changed";
    // Nothing is noted before this call, yet the whole view comes back rather than just the places
    // the shapes left.
    EXPECT_EQ(damage.Assess(8, view), Blocks{view}) << "a new setting";
}

}  // namespace
