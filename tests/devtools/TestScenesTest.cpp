/*
 * Checks that a placing tool takes its templates in turn, that a tile set short of pictures is
 * turned down with a warning, and that crash reports stay until removed. The fixture points the
 * global persistent path at its own folder before a test and resets it afterwards, so one test's
 * files do not reach the next.
 */
#include "devtools/tools/InstantiateObject.h"
#include "devtools/tools/TileSetsDemoManager.h"
#include "engine/assets/Paths.h"
#include "engine/platform/CrashReports.h"
#include "support/WorldTest.h"

namespace {

class TestScenesTest : public WorldTest {
protected:
    TestScenesTest() { Paths::SetPersistent(persistentFolder.Path()); }
    ~TestScenesTest() override { Paths::SetPersistent({}); }
};

TEST_F(TestScenesTest, TemplatesArePlacedInTurnAndWrapAround) {
    for (const char* name : {"One", "Two", "Three"}) AddTemplate(name, R"({"children": {}})");
    const Ref<InstantiateObject> bed = Spawn<InstantiateObject>("Bed");
    bed->VantleAnimator = {"One", "Two", "Three"};
    bed->Parent = SceneObject::Create("Placed");
    std::vector<std::string> names;
    // Four taps on three templates: the fourth starts over at "One".
    for (int tap = 0; tap < 4; ++tap) names.push_back(bed->PlaceAt({1, 0, 0})->Name());
    EXPECT_THAT(names, testing::ElementsAre("One(Clone)", "Two(Clone)", "Three(Clone)", "One(Clone)"));
    EXPECT_EQ(bed->Parent->ChildCount(), 4);
    // The count ends at 100, not 104, so the four objects placed above do not add to the grid's.
    bed->CreateGrid();
    Step();
    EXPECT_EQ(bed->Parent->ChildCount(), 100);
    EXPECT_EQ(bed->AnimatorIndex(), 0);
    // VantleAnimator is still filled here, so the null result comes from the unknown list name
    // alone.
    bed->SetInstance("Neither");
    EXPECT_FALSE(bed->PlaceAt({0, 0, 0}));
    // With no templates a tap places nothing.
    bed->SetInstance("VantleAnimator");
    bed->VantleAnimator.clear();
    EXPECT_FALSE(bed->PlaceAt({0, 0, 0}));
}

TEST_F(TestScenesTest, ATileSetWithTooFewPicturesChangesNothing) {
    const Ref<TileSetsDemoManager> demo = Spawn<TileSetsDemoManager>("Demo");
    demo->materials = {Material::Create(), Material::Create()};
    const Ref<TileSet> set = Spawn<TileSet>("Set");
    // The one entry is null and still counts as a picture: the warning compares list lengths, 1
    // against 2.
    set->textures = {nullptr};
    demo->ApplyTileSet(*set);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("holds 1 pictures for 2 materials")));
}

TEST_F(TestScenesTest, CrashReportsAreKeptUntilRemoved) {
    EXPECT_TRUE(CrashReports::Reports().empty());
    CrashReports::Record("first\nsecond line");
    CrashReports::Record("another");
    const std::vector<CrashReports::Report> reports = CrashReports::Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].text, "first\nsecond line");
    EXPECT_THAT(reports[0].time, testing::MatchesRegex("[0-9-]+T[0-9:]+Z"));
    CrashReports::Remove(reports[0]);
    ASSERT_EQ(CrashReports::Reports().size(), 1u);
    EXPECT_EQ(CrashReports::Reports()[0].text, "another");
}

}  // namespace
