/*
 * Checks that preferences outlive a quit, a damaged file and a failed write, and that an asset
 * bundle changes what the asset lookups find only while it is open. The tests put files into the
 * world's persistent folder and read back through static calls, so state passes between steps by
 * way of disk and the running world. Restart comes between writing and reading where a value has
 * to survive a new start.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Paths.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/io/Digest.h"
#include "engine/io/File.h"
#include "engine/io/Zip.h"
#include "support/HeapBytes.h"
#include "support/WorldTest.h"

namespace {

using StoresTest = WorldTest;

TEST_F(StoresTest, PreferencesSurviveAQuitWithTheirKinds) {
    Preferences::SetInt("count", 7);
    Preferences::SetString("name", "Odrey");
    Preferences::SetFloat("gone", 0.5f);
    Preferences::DeleteKey("gone");
    world->Quit();
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 7);
    EXPECT_EQ(Preferences::GetString("name"), "Odrey");
    // The key holds a string, so asking for an int yields the caller's fallback instead of a
    // conversion.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StoresTest, PreferencesGetOverADamagedFileAndAFailedWrite) {
    persistentFolder.Write("preferences.json", "[cut sh");
    Preferences::SetInt("count", 1);
    {
        // The fault lives until the closing brace, so the first Save meets a full disk and the
        // second can write.
        const File::ReplaceFault fullDisk([](auto, auto) { return std::errc::no_space_on_device; });
        Preferences::Save();
    }
    // One warning is for the text that breaks off inside its array, the other for the save that
    // failed.
    EXPECT_EQ(TakeWarnings().size(), 2u);
    Preferences::Save();
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 1);
}

TEST_F(StoresTest, ADownloadedBundleShadowsTheShippedAssetsWhileItIsOpen) {
    ZipWriter writer;
    writer.Add("LocalizationFile.text", "updated");
    writer.Add("NewInTheUpdate.text", "new");
    const std::string bytes = writer.Finish();
    const auto path = persistentFolder.Write("update", bytes);
    EXPECT_FALSE(AssetBundle::Open(path, Digest::Crc32(bytes) + 1));
    // A zip keeps its directory at the end, so the first 30 bytes alone cannot be opened.
    EXPECT_FALSE(AssetBundle::Open(persistentFolder.Write("damaged", bytes.substr(0, 30))));

    const auto bundle = AssetBundle::Open(path, Digest::Crc32(bytes));
    EXPECT_EQ(Resources::LoadText("LocalizationFile"), "updated");
    EXPECT_TRUE(Assets::Exists("text", "NewInTheUpdate"));
    EXPECT_TRUE(Assets::Exists("text", "LocalizationFile"));
    bundle->Unload(false);
    EXPECT_NE(Resources::LoadText("LocalizationFile").value(), "updated");
    EXPECT_FALSE(Assets::Exists("text", "NewInTheUpdate"));
    EXPECT_TRUE(Assets::Exists("text", "LocalizationFile"));
}

TEST_F(StoresTest, AShippedBundleOpenedAgainAndAgainIsKeptOnce) {
    const std::filesystem::path shipped = Paths::Streaming() / "bundle" / "char_odrey";
    ASSERT_TRUE(AssetBundle::Open(shipped));
    // Measured after a first open, so that what is rightly kept once does not count as growth.
    const std::int64_t before = HeapBytes();
    // As many times as a long session of play opens its bundles.
    for (int open = 0; open < 20000; ++open) ASSERT_TRUE(AssetBundle::Open(shipped));
    // 16384 bytes over 20000 opens is less than one byte each, so even a single pointer kept per
    // open would fail.
    EXPECT_LT(HeapBytes() - before, 16 * 1024);
}

}  // namespace
