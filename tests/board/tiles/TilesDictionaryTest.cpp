/*
 * Checks that tile templates are found just as long as the asset bundle holding them is loaded,
 * and that a level needing a missing template is refused with a reason.
 */
#include "board/level_text/LevelValidator.h"
#include "board/tiles/TilesDictionary.h"
#include "content/QuillaryAssetBundleManager.h"
#include "support/ContentFixture.h"
#include "support/board/BoardRig.h"

namespace {

class TilesDictionaryTest : public ContentFixture {
protected:
    TilesDictionaryTest() { StartContent(); }

    // This initialiser runs before the constructor's body, so the instance is taken before
    // StartContent() is called.
    Ref<QuillaryAssetBundleManager> bundles = QuillaryAssetBundleManager::Instance();
};

}  // namespace

TEST_F(TilesDictionaryTest, ATileWhoseBundleIsNotLoadedHasNoTemplateAndItsLevelIsRefused) {
    const LevelData level(BoardRig::MakeLevel({"R G"}));
    const TileType plain(TileSpawnType::NormalTile);
    Finish(bundles->LoadAssetBundles({"game_assets"}, "Game", true));
    EXPECT_FALSE(TilesDictionary().Get(plain, TileColorType::Red));
    EXPECT_FALSE(TilesDictionary::CanMake(plain, TileColorType::Red));
    // If no fault is found, the empty text makes the match fail instead of reading a value that is
    // not there.
    EXPECT_THAT(LevelValidator::FindFault(level).value_or(""),
                testing::HasSubstr("there is no template for a NormalTile of colour Red"));

    // The template comes with this bundle; the one loaded above does not bring it.
    Finish(bundles->LoadAssetBundles({"game"}, "Game", true));
    const Ref<NormalTile> red = TilesDictionary().Get(plain, TileColorType::Red);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Object().Name(), "NormalTile_Red");
    EXPECT_EQ(LevelValidator::FindFault(level), std::nullopt);

    bundles->ClearAssets("Game");
    EXPECT_FALSE(TilesDictionary().Get(plain, TileColorType::Red));
}
