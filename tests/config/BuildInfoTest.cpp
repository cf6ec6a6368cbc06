/*
 * Checks how build settings are read from a JSON text asset and turned into typed values, storage
 * orders, service addresses and the update decision. Each test first installs a text, either its
 * own or the shipped one, and may then lay further entries over it with UpdateData before asking
 * BuildInfo or GameConstants for results. The expectations separate an absent entry, which may use
 * a fallback, from a present but bad one, which must not.
 */
#include "config/BuildInfoContent.h"
#include "config/BuildInfoPipeline.h"
#include "config/GameConstants.h"
#include "engine/io/File.h"
#include "support/Folders.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;

class BuildInfoTest : public WorldTest {
protected:
    // The restart comes before the text is added, so a test can call this twice and have the
    // second text take effect, as the first test does with "not JSON" and then "{}".
    void UseFile(std::string text) {
        Restart();
        Assets::Add("text", BuildInfo::fileName, std::move(text));
    }
    void UseShippedFile() { UseFile(File::Read(SourceFolder() / "assets/resources/BuildInfo.json.txt")); }
};

TEST_F(BuildInfoTest, TheDefaultsStandOnlyWhileNoFileIsReadable) {
    UseFile("not JSON");
    EXPECT_EQ(BuildInfo::FileContent(), "not JSON");
    EXPECT_EQ(BuildInfo::AppName(), "Unnamed");
    EXPECT_EQ(BuildInfo::AppVersionBuildId(), "0.0.0.0");
    EXPECT_FALSE(GameConstants::IsProduction());
    UseFile("{}");
    // An empty object is readable, so the defaults no longer apply and a missing name is an error.
    EXPECT_THROW(BuildInfo::AppName(), BuildInfo::Error);
}

TEST_F(BuildInfoTest, AFallbackNeverHidesABadValue) {
    UseFile(R"({"nothing": null, "digits": "12", "word": "true", "number": 3})");
    // Digits in a string are accepted as a number. Keys are matched by case, so "Digits" counts as
    // absent and gives the fallback 5.
    EXPECT_EQ(BuildInfo::GetInt("digits", 5), 12);
    EXPECT_EQ(BuildInfo::GetInt("Digits", 5), 5);
    EXPECT_EQ(BuildInfo::GetString("number"), "3");
    // The entry exists with a null value, so the fallback is not used. A bool is stricter than an
    // int: the string "true" is refused, and with JsonError instead of BuildInfo::Error.
    EXPECT_THROW(BuildInfo::GetString("nothing", "fallback"), BuildInfo::Error);
    EXPECT_THROW(BuildInfo::GetInt("word", 5), BuildInfo::Error);
    EXPECT_THROW(BuildInfo::GetBool("word", true), JsonError);
}

TEST_F(BuildInfoTest, APlatformEntryWinsButNeedsTheGeneralOne) {
    using enum ConfiguredItemStorageId;
    UseFile(R"({"client.vantle.app.build.TargetPlatform": "Android",
                "client.vantle.data.android.ConfiguredItemStorageIdOrderList": ["streaming", "Persistent", "resource"]})");
    // The Android list alone is not enough; the default entry must exist even though its value is
    // then overridden.
    EXPECT_THROW(BuildInfo::ConfiguredItemStorageIdList(ConfiguredItem::data), BuildInfo::Error);
    BuildInfo::UpdateData(R"({"client.vantle.data.default.ConfiguredItemStorageIdOrderList": ["cache"]})");
    // The Android order wins, so "cache" does not appear. "Persistent" is dropped because of its
    // capital letter, and the other two keep their order.
    EXPECT_THAT(BuildInfo::ConfiguredItemStorageIdList(ConfiguredItem::data), ElementsAre(streaming, resource));
}

TEST_F(BuildInfoTest, TheShippedFileHasAllThatStartingNeeds) {
    UseShippedFile();
    EXPECT_TRUE(GameConstants::IsProduction());
    EXPECT_FALSE(BuildInfo::AppNeedsUpdate());
    EXPECT_THAT(BuildInfo::AppFullLabel(), testing::StartsWith("Quillary-"));
    for (const ConfiguredItem item : {ConfiguredItem::data, ConfiguredItem::bundle}) {
        EXPECT_THAT(BuildInfo::ConfiguredItemStorageIdList(item),
                    testing::Contains(ConfiguredItemStorageId::streaming));
        EXPECT_NO_THROW(BuildInfo::ConfiguredItemBuildPackageCompressionType(item));
        EXPECT_NO_THROW(BuildInfo::ConfiguredItemBuildAssetBundleCompressionType(item));
        EXPECT_THAT(BuildInfo::ServiceFileBasedConnectRootManifestUrl(ServiceId::AmazonS3Pull, item),
                    testing::EndsWith("/" + EnumName(item) + ".manifest.json.txt"));
    }
}

TEST_F(BuildInfoTest, AnAddressTakesEverySegmentThatIsSwitchedOn) {
    UseShippedFile();
    BuildInfo::UpdateData(R"({
        "service.amazon-s3-pull.data.connect.main.HostPort": "8080",
        "service.amazon-s3-pull.data.connect.main.RootPath": "/games",
        "client.vantle.data.push.default.NeedsBranching": true,
        "client.vantle.data.push.linux.NeedsPlatformTargetSubtarget": true,
        "client.vantle.data.push.default.NeedsVersioning": true,
        "client.vantle.data.VersionId": "3.1.0", "client.vantle.data.BuildId": 12})");
    EXPECT_EQ(BuildInfo::ServiceFileBasedConnectRootUrl(ServiceId::AmazonS3Pull, ConfiguredItem::data),
              "https://content.example.com:8080/games/Quillary/PROD/main/data/Linux/Generic/3.1.0.12");
    // An update replaces the whole list, which leaves no connection to build an address from.
    BuildInfo::UpdateData(R"({"service.amazon-s3-pull.data.connect.IdList": []})");
    EXPECT_THROW(BuildInfo::BuildServiceConnectUrl(ServiceId::AmazonS3Pull, ConfiguredItem::data), BuildInfo::Error);
}

TEST_F(BuildInfoTest, AnUpdateIsNeededOnlyBelowAReadableMinimum) {
    UseShippedFile();
    BuildInfo::UpdateData(R"({"client.vantle.app.MinimumVersionId": "99.0.0"})");
    EXPECT_TRUE(BuildInfo::AppNeedsUpdate());
    BuildInfo::UpdateData(R"({"client.vantle.app.MinimumVersionId": "soon"})");
    // A minimum that cannot be read as a version does not force an update, but it is reported
    // through two logged errors.
    EXPECT_FALSE(BuildInfo::AppNeedsUpdate());
    EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
