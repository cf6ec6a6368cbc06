/*
 * Exercises general-purpose helpers: version comparison, timed moves and progress callbacks,
 * conversion between cameras, object bounds, and zipping files. The world tests build a few
 * objects, advance time where needed and compare positions or sizes. The zip tests share a fixture
 * that writes an archive into a temporary folder and unpacks it into a subfolder, so that what
 * lands inside and outside that subfolder can be checked.
 */
#include "core/visual/tools/GameObjectExtensions2.h"
#include "core/visual/tools/ProjectHelpers.h"
#include "engine/io/File.h"
#include "engine/io/TempFolder.h"
#include "engine/io/Zip.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using ToolsTest = WorldTest;

TEST_F(ToolsTest, VersionsCompareNumberByNumber) {
    // Missing parts count as zero, and so does a part that is no number, as in "1.x". Parts
    // compare as numbers, so 10 is above 9.
    EXPECT_EQ(ProjectHelpers::CompareVersions("1.2", "1.2.0"), 0);
    EXPECT_EQ(ProjectHelpers::CompareVersions("1.10", "1.9"), 1);
    EXPECT_EQ(ProjectHelpers::CompareVersions("2.0", "10.0"), -1);
    EXPECT_EQ(ProjectHelpers::CompareVersions("1.x", "1.0"), 0);
}

TEST_F(ToolsTest, ACurvedMoveBendsToTheLeft) {
    const Ref<SceneObject> object = SceneObject::Create("Bee");
    bool hasArrived = false;
    BrimoraTools::MoveTweenActionWithPath(*object, {2, 0, 0}, 1, 1, 0, [&] { hasArrived = true; });
    Wait(0.5f);
    // Heading along +x, left is +y: halfway between x = 0 and x = 2 the path stands 1 unit to the
    // side.
    EXPECT_LT(glm::distance(object->Position(), Vec3(1, 1, 0)), 1e-3);
    Wait(0.5f);
    EXPECT_EQ(object->Position(), Vec3(2, 0, 0));
    EXPECT_TRUE(hasArrived);
}

TEST_F(ToolsTest, ProgressRunsFromZeroAtOnceToExactlyOne) {
    std::vector<float> fractions;
    BrimoraTools::DoDuringSeconds(*Spawn<BoxCollider>(), 1,
                                  [&](float, float fraction) { fractions.push_back(fraction); });
    // The first call comes before any step has run, so a caller sees fraction 0 at once.
    EXPECT_THAT(fractions, ElementsAre(0));
    Wait(2);
    // One second is 30 steps here, plus the immediate call. Waiting two seconds shows that the
    // calls stop at 1.
    EXPECT_EQ(fractions.size(), 31u);
    EXPECT_EQ(fractions.back(), 1);
}

TEST_F(ToolsTest, APositionKeepsItsPlaceOnScreenBetweenCameras) {
    AddTemplate("Cameras", R"({"children": {
        "A": {"Camera": {"orthographic": true, "orthographicSize": 5, "layers": "Near"}},
        "B": {"position": [100, 0, 0], "Camera": {"orthographic": true, "orthographicSize": 10, "layers": "Far", "enabled": false}}}})");
    Instantiate("Cameras");
    // B shows twice the size of A, so the offset (1, 2) from A's centre becomes (2, 4) from B's,
    // at x = 100. The depth is the 7 passed in, and B counts although its camera is disabled.
    EXPECT_LT(glm::distance(BrimoraTools::ConvertPositionBetweenLayers({1, 2, 3}, "Near", "Far", 7), Vec3(102, 4, 7)),
              1e-3);
    // No camera draws "Default", and the answer is then zero.
    EXPECT_EQ(BrimoraTools::ConvertPositionBetweenLayers({1, 2, 3}, "Near", "Default", 7), Vec3(0));
}

TEST_F(ToolsTest, BoundsComeFromMeshesOrElseFromTheCollider) {
    const Ref<SceneObject> object = SceneObject::Create("Chair");
    object->SetLocalScale(Vec3(2));
    EXPECT_EQ(GameObjectExtensions2::GetBounds(*object).size, Vec3(0));
    object->AddComponent<BoxCollider>();
    EXPECT_EQ(GameObjectExtensions2::GetLocalBounds(*object).size, Vec3(1));
    EXPECT_EQ(GameObjectExtensions2::GetBounds(*object).size, Vec3(2));
    object->AddComponent<SpriteRenderer>();
    // A renderer takes precedence over the collider even when it has no sprite and so no size.
    EXPECT_EQ(GameObjectExtensions2::GetBounds(*object).size, Vec3(0));
}

class ZipToolsTest : public WorldTest {
protected:
    ZipToolsTest() { fs::create_directory(output); }

    bool Extract(std::initializer_list<std::string> names) {
        ZipWriter writer;
        // A name ending in a slash is stored as an empty entry, which stands for a folder.
        for (const std::string& name : names) writer.Add(name, name.ends_with('/') ? "" : "new");
        File::Write(archive, writer.Finish());
        return BrimoraTools::ExtractZipFile(archive, output, output);
    }

    // The folder is declared first because both paths below are built from it.
    TempFolder folder;
    fs::path archive = folder.Path() / "archive.zip";
    fs::path output = folder.Path() / "output";
};

TEST_F(ZipToolsTest, UnzippingReplacesFilesAndSkipsHiddenOnesAndFolders) {
    File::Write(output / "a.txt", "old");
    EXPECT_TRUE(Extract({"a.txt", ".hidden", "sub/"}));
    EXPECT_EQ(File::Read(output / "a.txt"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(output), {}), 1);
}

TEST_F(ZipToolsTest, AnArchiveThatLeadsOutOfTheFolderIsRefusedWhole) {
    const fs::path outside = folder.Path() / "outside.txt";
    // The harmless a.txt comes first and still must not be written, so the names have to be
    // checked before anything is unpacked.
    EXPECT_FALSE(Extract({"a.txt", "../outside.txt"}));
    // Appending an absolute path to a folder with std::filesystem yields the absolute path itself,
    // so this name leaves the folder without any "..".
    EXPECT_FALSE(Extract({outside.string()}));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(fs::is_empty(output));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("leads out"), HasSubstr("leads out")));
}

TEST_F(ZipToolsTest, AZippedFileComesBackAndAMissingOneFails) {
    const fs::path file = folder.Path() / "notes.txt";
    EXPECT_FALSE(BrimoraTools::ZipCompressFile(file, archive));
    File::Write(file, "dear diary");
    EXPECT_TRUE(BrimoraTools::ZipCompressFile(file, archive));
    EXPECT_TRUE(BrimoraTools::ExtractZipFile(archive, output));
    // The entry carries the bare file name, without the folders the file was read from.
    EXPECT_EQ(File::Read(output / "notes.txt"), "dear diary");
}

}  // namespace
