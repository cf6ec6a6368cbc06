/*
 * Checks version comparison, folder copies and searches, XML records, geometry, viewport tests and
 * bounded setters. The cases are mostly literal values at a limit, such as a touching sphere or a
 * target inside its own source. Tests that write files do so in a TempFolder of their own.
 */
#include "core/extensions/CameraExtensions.h"
#include "core/extensions/XmlSerializerExtensions.h"
#include "core/utilities/CoreMath.h"
#include "core/utilities/CoreValidator.h"
#include "core/utilities/IOUtil.h"
#include "core/utilities/MinMax.h"
#include "core/utilities/Tuple.h"
#include "core/utilities/VersionUtils.h"
#include "engine/io/File.h"
#include "support/WorldTest.h"

namespace {

using namespace Quarvel::Core;
using testing::ElementsAre;
using UtilitiesTest = WorldTest;

struct Recipe {
    static void Describe(TypeBuilder<Recipe>& type) {
        type.Field("steps", &Recipe::steps).Field("eggs", &Recipe::eggs);
    }
    std::vector<std::string> steps;
    MinMaxInt eggs;
};

TEST_F(UtilitiesTest, VersionsCompareByNumber) {
    // Parts compare as numbers, so 10 beats 9, and a part that is absent ranks below a 0: 1.2
    // comes before 1.2.0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.10", "1.9", 1}, {"1.2", "1.2.0", -1}, {"2.0.0.1", "2.0.0.1", 0}, {"", "", 0}, {"", "1.0", -1}, {"x", "", 1},
    };
    for (const auto& [first, second, order] : cases) {
        EXPECT_EQ(VersionUtils::CompareVersion(first, second), order) << first << " against " << second;
    }
    // A version needs two to four parts, each a number that is not negative.
    for (const char* malformed : {"1", "1.2.3.4.5", "1.-2", "1.b", "1."}) {
        EXPECT_THROW(VersionUtils::CompareVersion(malformed, "1.0"), std::invalid_argument) << malformed;
    }
}

TEST_F(UtilitiesTest, FoldersAreCopiedAndSearchedButNeverCopiedIntoThemselves) {
    const TempFolder root;
    root.Write("from/a.txt", "new");
    root.Write("from/a.txt.META", "");
    root.Write("from/deep/b.txt", "");
    // Its name begins with that of the source folder, so a check for nesting by plain text prefix
    // would wrongly refuse the copy. The old content shows whether an existing file is
    // overwritten.
    root.Write("from2/a.txt", "old");
    // Copies subfolders but does not overwrite; the filter leaves out the .META file whatever the
    // case of its suffix.
    IOUtil::DirectoryCopy(root / "from", root / "from2", true, false, IOUtil::IsNotMeta);
    EXPECT_THAT(IOUtil::FileSearch(root / "from2", true, [](const auto&) { return true; }),
                ElementsAre(root / "from2/a.txt", root / "from2/deep/b.txt"));
    EXPECT_EQ(File::Read(root / "from2/a.txt"), "old");
    EXPECT_THAT(IOUtil::DirectoryRecursiveSearch(root.Path(), "d?e*"),
                ElementsAre(root / "from/deep", root / "from2/deep"));
    EXPECT_THAT(CustomFileUtils::GetFilesAlternate(root / "from", "a", "*.txt"), ElementsAre(root / "from/a.txt"));

    // Leads back into the source once the ".." is resolved. The refusal must come before anything
    // is created.
    EXPECT_THROW(IOUtil::DirectoryCopy(root / "from", root / "from2/../from/copy", true, true), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(root / "from/copy"));
}

TEST_F(UtilitiesTest, ARecordSurvivesAsXml) {
    const TempFolder folder;
    // The angle brackets need escaping to survive, and the text 12 must come back as a string.
    // Equal limits leave Value() a single possible answer.
    XmlSerializerExtensions::Serialize(folder / "recipe.xml", Recipe{{"mix <well>", "12"}, {2, 2}});
    std::optional<Recipe> read;
    ASSERT_TRUE(XmlSerializerExtensions::TryDeserialize(folder / "recipe.xml", read));
    EXPECT_THAT(read->steps, ElementsAre("mix <well>", "12"));
    EXPECT_EQ(read->eggs.Value(), 2);
    // A different root element or a missing file gives false, not an exception.
    EXPECT_FALSE(XmlSerializerExtensions::TryDeserialize(folder.Write("other.xml", "<Menu/>"), read));
    EXPECT_FALSE(XmlSerializerExtensions::TryDeserialize(folder / "missing.xml", read));
}

TEST_F(UtilitiesTest, Geometry) {
    EXPECT_EQ(Math::ClampAngle(-400, -180, 180), -40);
    EXPECT_NEAR(Math::Angle360(Axis::left), 270, 1e-3);
    // The cube's face is at x = 1, exactly one radius from the sphere's centre. Touching does not
    // count, a radius of 1.1 does.
    EXPECT_FALSE(Math::CubeIntersectSphere(Vec3(0), Vec3(1), {2, 0, 0}, 1));
    EXPECT_TRUE(Math::CubeIntersectSphere(Vec3(0), Vec3(1), {2, 0, 0}, 1.1f));
    // Falls at 45 degrees from height 3 to height 1, so it travels 2 sideways as well.
    EXPECT_NEAR(Math::PointAtHeight({{0, 3, 0}, Normalized(Vec3(1, -1, 0))}, 1).x, 2, 1e-4);
    Vec3 first;
    Vec3 second;
    ASSERT_TRUE(Math::ClosestPointsOnTwoLines(first, second, Vec3(0), Axis::right, {2, 1, 5}, Axis::forward));
    EXPECT_EQ(first, Vec3(2, 0, 0));
    EXPECT_EQ(second, Vec3(2, 1, 0));
}

TEST_F(UtilitiesTest, APointOutOfViewIsPinnedToTheViewportsEdge) {
    const auto camera = Spawn<Camera>();
    // The viewport calls below are not handed a camera, so this one is tagged as the main one.
    camera->Object().SetTag("MainCamera");
    camera->orthographic = true;
    camera->SetAspect(2);
    EXPECT_EQ(CameraExtensions::OrthographicRect(*camera), (Rect{-10, -5, 20, 10}));
    EXPECT_TRUE(Math::IsInViewport({9, 0, 1}));
    EXPECT_FALSE(Math::IsInViewport({9, 0, -1}));
    // The point lies at (1.5, 1) in viewport terms. It is drawn towards the centre (0.5, 0.5)
    // until it meets the edge, which halves its offset to (0.5, 0.25); limiting each axis alone
    // would give (1, 1).
    EXPECT_LT(glm::distance(Math::ClosestPointInViewport({20, 5, 1}), Vec2(1, 0.75f)), 1e-5f);
}

TEST_F(UtilitiesTest, ABoundedSetterReportsOnlyRealChanges) {
    int value = 20;
    int changes = 0;
    const auto count = [&] { ++changes; };
    // The request equals the stored 20, so nothing happens although 20 is out of range. The extra
    // true applies the limits anyway and stores 10. Ceil then cuts 15 to the 10 already there,
    // which is no change.
    EXPECT_FALSE(CoreValidator::Clamp(value, 20, 0, 10, count));
    EXPECT_TRUE(CoreValidator::Clamp(value, 20, 0, 10, count, true));
    EXPECT_FALSE(CoreValidator::Ceil(value, 15, 10, count));
    EXPECT_EQ((Tuple<int, int>{value, changes}), (Tuple<int, int>{10, 1}));
}

}  // namespace
