/*
 * Covers the way from configuration files to typed tables: parsing rows, loading files through
 * StaticDataManager, and building the tables and bundle triggers from them. Loading is a routine
 * started by hand, and its text is what ConfigManager::UpdateValues later parses. The tests that
 * load first place files in the persistent folder or change them between loads, then look at the
 * text, the revision and the announcements. Bad input is expected to leave the rows already held
 * and to be reported as errors.
 */
#include <chrono>
#include <filesystem>

#include "data/AssetBundleTriggersManager.h"
#include "data/ConfigManager.h"
#include "data/StaticDataManager.h"
#include "support/ContentFixture.h"

using ConfigTest = ContentFixture;

TEST_F(ConfigTest, ATableSkipsBadRowsAndSurvivesABadReload) {
    ConfigData table;
    // Two of the five rows stay, under the ids fair_2 and ball_1, which join the key columns with
    // an underscore. The row without a level, the one whose level is a number and the repeated
    // fair_2 add none; the first fair_2 wins, so n stays 7.
    table.Init(
        R"({"rows": [{"event": "fair", "level": "2", "n": " +7 ", "on": " TRUE", "x": "0.5"}, {"event": "keyless"},
                            {"event": "fair", "level": 3}, {"event": "fair", "level": "2", "n": "8"},
                            {"event": "ball", "level": "1", "n": "seven"}]})",
        {"event", "level"}, "");
    EXPECT_EQ(TakeErrors().size(), 2u);
    // Empty text, cut-off JSON, a missing "rows" and a "rows" that is no list each report one
    // error and leave the earlier rows in place.
    for (const char* bad : {"", "{\"rows\": [", "{}", "{\"rows\": 3}"}) table.Init(bad, {"event"}, "");
    EXPECT_EQ(TakeErrors().size(), 4u);

    EXPECT_EQ(table.DataCount(), 2);
    EXPECT_EQ(table.begin()->id, "fair_2");
    // Spaces around a value, a leading plus and the case of "TRUE" do not matter to the typed
    // getters.
    EXPECT_EQ(table.GetInt("fair_2", "n"), 7);
    EXPECT_EQ(table.GetFloat("fair_2", "x"), 0.5f);
    EXPECT_TRUE(table.GetBool("fair_2", "on"));
    // Text that is no number, an id that is only part of a key and a missing column all read as 0.
    EXPECT_EQ(table.GetInt("ball_1", "n") + table.GetInt("2", "n") + table.GetInt("fair_2", "missing"), 0);
}

TEST_F(ConfigTest, AReloadIsAnnouncedOnlyWhenAFileChanged) {
    AddTemplate("Data", R"({"StaticDataManager": {"stringAssetsToPreload": ["generalConfig.json"]}})");
    const Ref<StaticDataManager> data = Instantiate("Data")->GetComponent<StaticDataManager>();
    int announcements = 0;
    // Subscribed before the first load, so that load's announcement is counted too.
    data->DataLoaded.Subscribe([&] { ++announcements; });
    StartContent();
    data->StartRoutine(data->UpdateAndLoadAssets());
    EXPECT_TRUE(data->IsDataReady());
    EXPECT_EQ(announcements, 1);

    EXPECT_EQ(data->Revision(), 1);

    persistentFolder.Write("data/generalConfig.json", "newer");
    data->StartRoutine(data->UpdateAndLoadAssets());
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(data->Revision(), 2);
    // Assets are listed with their extension but looked up without it.
    EXPECT_EQ(data->GetData("generalConfig"), "newer");

    persistentFolder.Write("data/generalConfig.json", "newer");  // read again, being fresh, but the same
    data->StartRoutine(data->UpdateAndLoadAssets());
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(data->Revision(), 2);
}

// Every scene load brings the files up to date: one that has kept its stamp since long after its last change is not
// read again, and any change of size, time or place is.
TEST_F(ConfigTest, AReloadReadsOnlyTheFilesWhoseStampHasChanged) {
    using namespace std::chrono_literals;
    // An hour back is old enough for the stamp to count as settled.
    const auto past = std::filesystem::file_time_type::clock::now() - 1h;
    const std::filesystem::path file = persistentFolder.Write("data/generalConfig.json", "first");
    std::filesystem::last_write_time(file, past);
    AddTemplate("Data", R"({"StaticDataManager": {"stringAssetsToPreload": ["generalConfig.json"]}})");
    const Ref<StaticDataManager> data = Instantiate("Data")->GetComponent<StaticDataManager>();
    StartContent();
    data->StartRoutine(data->UpdateAndLoadAssets());
    EXPECT_EQ(data->GetData("generalConfig"), "first");

    // "fresh" is as long as "first" and the old time is put back, so the stamp is unchanged and
    // the load keeps the earlier text.
    persistentFolder.Write("data/generalConfig.json", "fresh");
    std::filesystem::last_write_time(file, past);
    data->StartRoutine(data->UpdateAndLoadAssets());
    EXPECT_EQ(data->GetData("generalConfig"), "first");

    // The content was already different; moving the time by a second is what gets it read.
    std::filesystem::last_write_time(file, past + 1s);
    data->StartRoutine(data->UpdateAndLoadAssets());
    EXPECT_EQ(data->GetData("generalConfig"), "fresh");

    // Written just now: read at every load until it has had time to settle.
    persistentFolder.Write("data/generalConfig.json", "again");
    data->StartRoutine(data->UpdateAndLoadAssets());
    // Two writes in quick succession can carry the same size and the same time, so a recent stamp
    // alone can't show that the text is unchanged.
    persistentFolder.Write("data/generalConfig.json", "third");
    data->StartRoutine(data->UpdateAndLoadAssets());
    EXPECT_EQ(data->GetData("generalConfig"), "third");

    // With the persistent copy gone, its text must not linger from the previous load.
    std::filesystem::remove(file);
    data->StartRoutine(data->UpdateAndLoadAssets());
    EXPECT_NE(data->GetData("generalConfig"), "third");
}

TEST_F(ConfigTest, BundleTriggersKeepOnlyCompleteRows) {
    // The trigger and the names are JSON held inside strings, so each is parsed a second time. Row
    // 1 is complete, row 2 has a cut-off trigger, row 3 an empty list of names and row 4 no names
    // at all.
    ConfigManager::AssetBundleTriggers().Init(R"({"rows": [
        {"id": "1", "bundleTrigger": "{\"LevelHard\": \"12\"}", "bundleNames": "[\"a\", \"b\"]"},
        {"id": "2", "bundleTrigger": "{", "bundleNames": "[\"c\"]"},
        {"id": "3", "bundleTrigger": "{}", "bundleNames": "[]"},
        {"id": "4", "bundleTrigger": "{}"}]})",
                                              {"id"}, "");
    AssetBundleTriggersManager::Instance()->Initialize();

    const std::vector<AssetBundleTrigger>& triggers = AssetBundleTriggersManager::Instance()->TriggerBundles();
    // Stops the test here if the list is empty, since the lines below read its first entry.
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers[0].levelMax, 12);
    EXPECT_THAT(triggers[0].bundleNames, testing::ElementsAre("a", "b"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ConfigTest, AnUnreadableTableKeepsItsRowsAndHoldsUpNoOther) {
    // Gives the table a good row to fall back on before the cut-off file is loaded.
    ConfigManager::General().Init(R"({"rows": [{"id": "MAX_LIVES", "value": "5"}]})", {"id"}, "");
    persistentFolder.Write("data/generalConfig.json", R"({"rows": [{"id": "MAX_LIVES", "value": )");
    persistentFolder.Write("data/otherIncomes.json", R"({"rows": [{"id": "STAR_BONUS", "value": "40"}]})");
    AddTemplate("Data",
                R"({"StaticDataManager": {"stringAssetsToPreload": ["generalConfig.json", "otherIncomes.json"]}})");
    const Ref<StaticDataManager> data = Instantiate("Data")->GetComponent<StaticDataManager>();
    StartContent();
    data->StartRoutine(data->UpdateAndLoadAssets());
    int parses = 0;
    // Subscribed after the load, so the count covers UpdateValues alone: one announcement for the
    // whole round, even with an unreadable table in it.
    ConfigManager::OnTablesParsed.Subscribe(this, [&] { ++parses; });

    ConfigManager::UpdateValues();

    EXPECT_EQ(ConfigManager::General().GetInt("MAX_LIVES", "value"), 5);
    EXPECT_EQ(ConfigManager::OtherIncomes().GetInt("STAR_BONUS", "value"), 40);
    EXPECT_EQ(parses, 1);
    // Looks for one matching error among however many were reported, as other tables may add their
    // own.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("keeps its rows")));
}
