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
    EXPECT_EQ(mask.Get(250, 1200).a, 255) << "the cell above the middle";
    EXPECT_EQ(mask.Get(250, 1100).a, 0) << "the middle of the hole";
    EXPECT_EQ(mask.Get(250, 1142).a, 255) << "the hole's frame";
    EXPECT_EQ(mask.Get(450, 1100).a, 0) << "beside the board";
}

TEST_F(BoardMaskTest, TheSoftMaskFadesIntoAHole) {
    Start({"R G", "G _"});
    const Bitmap mask = BoardHolesMaskGenerator(Logic().Board(), {0.25f, 0.25f}, {0.75f, 0.75f})
                            .CreateMaskTexture(160, 160, 0.25f)
                            ->Pixels();
    EXPECT_EQ(mask.Get(20, 20).a, 0);
    EXPECT_EQ(mask.Get(60, 100).a, 255);
    EXPECT_EQ(mask.Get(100, 60).a, 0);
    EXPECT_NEAR(mask.Get(85, 60).a, 128, 2);
}

}  // namespace
