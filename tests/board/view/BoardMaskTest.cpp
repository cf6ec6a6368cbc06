/*
 * Checks the picture that hides or shows each part of a board, both as the board's surface builds
 * it and as the generator makes it directly. Each test starts a board from text rows, has the mask
 * made, then samples alpha at chosen pixels or compares the renderer's bounds with numbers worked
 * out by hand.
 */
#include "board/view/BoardHolesMaskBehavior.h"
#include "board/view/BoardHolesMaskGenerator.h"
#include "engine/Engine.h"
#include "support/board/BoardTest.h"

namespace {

using BoardMaskTest = BoardTest;

TEST_F(BoardMaskTest, CellsAreOpaqueAndHolesAreClearInsideAFrame) {
    Start({"_ G B", "G _ R", "B R G"});
    EXPECT_EQ(BoardHolesMaskBehavior::BorderIndex(1, 1), 6);
    EXPECT_EQ(BoardHolesMaskBehavior::BorderIndex(2, 2), 7);
    EXPECT_EQ(BoardHolesMaskBehavior::BorderIndex(3, 3), 8);

    const auto surface = FindComponent<BoardHolesMaskBehavior>();
    surface->InitComponent();
    const Bitmap mask = surface->GetComponent<Renderer>()->SharedMaterial()->GetTexture()->GetTexture()->Pixels();
    // Three cells and the frame's half cell on each side, at 100 pixels a cell.
    ASSERT_EQ(mask.Width(), 400);
    ASSERT_EQ(mask.Height(), 400);
    // Past the 50 pixel frame, the middle cell spans 150 to 250, so (200, 200) is its centre, x
    // 242 is 8 pixels inside its edge, and x 395 is in the outer frame.
    EXPECT_EQ(mask.Get(200, 300).a, 255) << "the cell above the middle";
    EXPECT_EQ(mask.Get(200, 200).a, 0) << "the middle of the hole";
    EXPECT_EQ(mask.Get(200, 242).a, 255) << "the hole's frame";
    EXPECT_EQ(mask.Get(395, 200).a, 0) << "beside the board";
}

TEST_F(BoardMaskTest, ASmallBoardsMaskLiesWhereThatOfTheLargestWouldShowIt) {
    Start({"R G B", "G B R"});
    const auto surface = FindComponent<BoardHolesMaskBehavior>();
    const auto renderer = surface->GetComponent<SpriteRenderer>();
    // Read once before the loop, so both passes are measured against the same size even if the
    // first changes the renderer.
    const Vec2 largest = renderer->size;
    for (int generation = 0; generation < 2; ++generation) {
        surface->InitComponent();
        // The largest board's mask is 1300 pixels across; this board's part of it runs from 50 to 450 across and
        // from 1000 to 1300 up, around its middle.
        const Bounds bounds = renderer->LocalBounds();
        const Vec2 perPixel = largest / 1300.0f;
        // Measured from the middle at 650: 50 - 650 = -600, 450 - 650 = -200, 1000 - 650 = 350 and
        // 1300 - 650 = 650.
        EXPECT_NEAR(bounds.Min().x, -600 * perPixel.x, 1e-4f);
        EXPECT_NEAR(bounds.Max().x, -200 * perPixel.x, 1e-4f);
        EXPECT_NEAR(bounds.Min().y, 350 * perPixel.y, 1e-4f);
        EXPECT_NEAR(bounds.Max().y, 650 * perPixel.y, 1e-4f);
    }
}

TEST_F(BoardMaskTest, TheSoftMaskFadesIntoAHole) {
    Start({"R G", "G _"});
    const Bitmap mask = BoardHolesMaskGenerator(Logic().Board(), {0.25f, 0.25f}, {0.75f, 0.75f})
                            .CreateMaskTexture(160, 160, 0.25f)
                            ->Pixels();
    EXPECT_EQ(mask.Get(20, 20).a, 0);
    EXPECT_EQ(mask.Get(60, 100).a, 255);
    EXPECT_EQ(mask.Get(100, 60).a, 0);
    // The corners place the board between pixels 40 and 120, so a cell is 40 pixels and the hole
    // starts at x 80. Five pixels in is half of a quarter-cell fade, hence about half of 255.
    EXPECT_NEAR(mask.Get(85, 60).a, 128, 2);
}

}  // namespace
