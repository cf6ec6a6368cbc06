/*
 * Takes layers off frosted and vine cells by matches and hits, then compares the goal's count, the
 * pictures on the cells' child objects, the layer events and the sound. The frost goal takes its
 * total from the layers on the board, not from the number in the level text. Pictures change over
 * time, so the tests wait before reading the final ones.
 */
#include "board/goals/WinConditionList.h"
#include "engine/audio/Sound.h"
#include "engine/render/SpriteRenderer.h"
#include "features/kit/BrimoraLayeredBoardPiece.h"
#include "features/kit/WinDestroyTilesFrost.h"
#include "support/board/BoardTest.h"

namespace {

class LayeredCells : public BoardTest {
protected:
    static WinDestroyTilesFrost& Goal() { return *Logic().winConditions->Get<WinDestroyTilesFrost>(); }

    /// The picture on the cell's child of that name; empty if it shows none.
    static std::string Look(BoardCoord position, std::string_view child) {
        const auto renderer = Cell(position).Object().FindChild(child)->GetComponent<SpriteRenderer>();
        return renderer->IsEnabled() ? renderer->Picture()->Name() : "";
    }
};

TEST_F(LayeredCells, TheFrostGoalCountsLayersAndThePictureFollowsThem) {
    Load({"130702 G 110702", "320704 R B"}, {.win = "Frost(99)"});
    EXPECT_EQ(Goal().GetNumberLeft(0), "0 / 4");
    BuildAndStart();
    EXPECT_EQ(Goal().GetNumberLeft(0), "0 / 4");
    EXPECT_EQ(Goal().GetThumbnail(0)->Name(), "tile_frosted2");
    EXPECT_EQ(Look({0, 0}, "Frost"), "tile_frosted_mat2");

    Swap({0, 1}, {1, 1});
    Hit({1, 0});
    Wait(0.6f);
    // The match takes one layer from each of the two frosted cells. The hit on the vine cell below
    // adds nothing, so 2 of 4 are gone, which is 50 percent.
    EXPECT_EQ(Goal().GetNumberLeft(0), "2 / 4");
    EXPECT_EQ(Goal().CalculateObjectiveProgress(), 50);
    EXPECT_EQ(Look({0, 0}, "Frost"), "tile_frosted_mat1");
    EXPECT_EQ(Look({0, 2}, "Frost"), "");
}

TEST_F(LayeredCells, ACellWithoutFrostDoesNotWinTheLevelEarly) {
    Start({"110702 G R 110706", "B R 100704 100705"}, {.win = "Frost(1)"});
    EXPECT_EQ(Goal().GetNumberTotal(0), 2);
    // The match clears the left frost, but the right one still holds its layer, so the level must
    // go on.
    Swap({0, 1}, {1, 1});
    EXPECT_FALSE(Logic().IsGameOver());
    Hit({0, 3});
    EXPECT_TRUE(Logic().LevelWon());
}

TEST_F(LayeredCells, VinesCrossFadeToFewerLayersAndFadeAwayWithTheLast) {
    Start({"330702 G 310702", "B R Y"});
    ASSERT_TRUE(BeginSwap({0, 1}, {1, 1}));
    // The picture being left moves to the OldVines child to fade out there, and that child shows
    // nothing once the fade is over.
    ASSERT_TRUE(StepUntil([] { return Look({0, 0}, "OldVines") == "tile_vines2"; }, 1));
    Wait(1);
    EXPECT_EQ(Look({0, 0}, "Vines"), "tile_vines1");
    EXPECT_EQ(Look({0, 0}, "OldVines"), "");
    EXPECT_EQ(Look({0, 2}, "Vines"), "");
}

TEST_F(LayeredCells, ACellWithItsOwnLookKeepsToItsMostLayersAndStillAnnouncesThem) {
    AddTemplate("Look", "{}");
    AddTemplate("Jam", R"({"BrimoraLayeredBoardPiece": {"maxLayers": 2, "boardPieceRendererPrefab": "@Look"}})");
    const auto cell = Instantiate("Jam")->GetComponent<BrimoraLayeredBoardPiece>();
    const int& rises = CountOf(LayeredBoardPiece::OnNumLayersIncreased);
    const int& losses = CountOf(LayeredBoardPiece::OnNumLayersDecreased);
    cell->SetNumLayers(7);
    // The 7 was cut to 2 and announced as one rise; on the way down each layer is announced, so
    // there are two losses.
    cell->SetNumLayers(0);
    EXPECT_EQ(rises, 1);
    EXPECT_EQ(losses, 2);
    EXPECT_TRUE(cell->Object().FindChild("Look(Clone)"));
}

TEST_F(LayeredCells, OnlyAPlainLayeredCellSoundsTheLayerItLoses) {
    Start({"120702 G 320702", "B R Y"});
    const int& losses = CountOf(LayeredBoardPiece::OnNumLayersDecreased);
    int cracks = 0;
    Sound::OnPosted.Subscribe(this, [&cracks](const std::string& name) { cracks += name == "blocker4_sfx"; });
    Swap({0, 1}, {1, 1});
    // The handler writes to a local variable, so it must be gone before the test returns.
    Sound::OnPosted.UnsubscribeAll(this);
    EXPECT_EQ(losses, 2) << "the frost and the vines each lose a layer";
    EXPECT_EQ(cracks, 1);
}

}  // namespace
