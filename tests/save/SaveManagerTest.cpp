/*
 * Runs the save manager over real encrypted files and restarts the game between steps, so that
 * each launch sees only what is on disk. A save normally moves the previous main file into the
 * backup and then writes the new main file. Loading prefers the main file and turns to the backup
 * when the main one is damaged. Most tests plant files, launch, save and compare both files, since
 * a damaged main file must not take the place of a backup. Saves also happen by themselves, on a
 * timer and on pause.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "data/ConfigManager.h"
#include "engine/io/File.h"
#include "save/DictionarySaveData.h"
#include "save/EncryptionHelper.h"
#include "save/ListSaveData.h"
#include "save/SaveKeys.h"
#include "save/SaveManager.h"
#include "save/SaveMigrationManager.h"
#include "save/SavedTypes.h"
#include "support/WorldTest.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Triple DES takes three keys of eight bytes, hence the 24 characters. The planted files and the
// manager share this key, so the tests can read what the game writes.
constexpr char key[] = "0123456789abcdefghijklmn";

class SaveManagerTest : public WorldTest {
protected:
    /// Starts the game afresh over whatever files there are.
    Ref<SaveManager> Launch() {
        // The restart comes first, and the config table and template are set up again after it.
        // The pause between saves is 5 seconds, which the waits below build on.
        Restart();
        ConfigManager::General().Init(R"({"rows": [{"id": "TIME_BETWEEN_SAVES", "value": "5"}]})", {"id"}, "");
        AddTemplate("Saves", fmt::format(R"({{"SaveManager": {{"symmetricKey": "{}"}}}})", key));
        Instantiate("Saves");
        return SaveManager::Instance();
    }
    static void Plant(const fs::path& path, std::string_view json) {
        // Goes round the manager, so it can also plant content that the manager would not write.
        File::Write(path, EncryptionHelper::Encrypt(json, key));
    }
    static Json Stored(const fs::path& path) { return Json::Parse(EncryptionHelper::Decrypt(File::Read(path), key)); }

    const fs::path main = SaveFile::SaveFilePath();
    const fs::path backup = SaveFile::SaveFileCopyPath();
};

TEST_F(SaveManagerTest, AutosaveWaitsForInitAChangeAndTheEndOfASceneLoad) {
    const auto save = Launch();
    Wait(60);
    EXPECT_FALSE(fs::exists(main));
    bool isLoading = true;
    save->Init([&] { return isLoading; });
    Wait(60);
    EXPECT_TRUE(save->IsNewSave());

    isLoading = false;
    // The minute of loading did not count towards the timer: 4.9 seconds after it ends, nothing
    // has been written yet.
    Wait(4.9f);
    EXPECT_FALSE(fs::exists(main));
    Wait(60);
    const std::string first = File::Read(main);
    EXPECT_EQ(Stored(main)["isNewSave"], "False");
    // The long wait had room for many saves, but a second one would have made a backup. With no
    // change, the timer writes nothing.
    EXPECT_FALSE(fs::exists(backup));

    save->SetInt("coins", 5);
    // The 5 seconds since the last save are long over, so one frame is enough for the change to be
    // written.
    Step();
    EXPECT_EQ(File::Read(backup), first);
    EXPECT_EQ(Launch()->GetInt("coins"), 5);
}

TEST_F(SaveManagerTest, PausingWritesWhatOtherComponentsStoreOnPause) {
    struct Diarist : Component {
        // Stores its value during the pause itself, so the manager has to write after the other
        // components have had their turn.
        void OnAppPause(bool) override { SaveManager::Instance()->SetString("lastLogin", "now"); }
    };
    Launch()->Init();
    Spawn<Diarist>();
    world->Quit();
    EXPECT_EQ(Stored(main)["lastLogin"], "now");
}

TEST_F(SaveManagerTest, ReadsAndWritesTheSameBytesAsAnyTripleDesTool) {
    // From `openssl enc -des-ede3 -a -A` with the key above, over the JSON text below.
    constexpr char enciphered[] =
        "HiILETchWS5dZDGv5ng9sRnJWtXzWypuuWn49AjjoPM7oQHapuh5ZUqQtG/ppc8BHuk6K540sPpxqnC2tDZ41K23PJ2rH/"
        "FpU8TDlz+zWRWMCJbWhAcpg96Dh3gn1Jck";
    File::Write(main, enciphered);
    const auto save = Launch();
    EXPECT_EQ(save->GetInt("coins"), 120);
    ASSERT_TRUE(save->Save());
    // An unknown key and a null come through loading and saving, in the order in which they stood.
    EXPECT_EQ(Stored(main).Dump(),
              R"({"coins":"120","saveVersion":"16","isNewSave":"False","fromTheFuture":"kept","nothing":null})");
    // The same content gives the same bytes, so encryption adds nothing random.
    EXPECT_EQ(File::Read(main), enciphered);
    EXPECT_THAT(save->Type().Write(&*save).Dump(), testing::Not(HasSubstr(key)));
}

TEST_F(SaveManagerTest, AnInvalidMainFileGivesWayToTheBackupAndNeverReplacesIt) {
    const std::string good = EncryptionHelper::Encrypt(R"({"saveVersion": "16", "coins": "7"})", key);
    // Besides broken bytes, the list has texts that decrypt well but are not a save: an array, a
    // negative version and a missing one. The explicit length of 9 keeps the zero byte inside the
    // string.
    const std::string invalid[] = {
        "",
        good.substr(0, 32),
        good.substr(0, 21),
        std::string("\x9f\0\xfe noise", 9),
        EncryptionHelper::Encrypt("[1, 2]", key),
        EncryptionHelper::Encrypt(R"({"saveVersion": "-1", "coins": "1"})", key),
        EncryptionHelper::Encrypt(R"({"coins": "1"})", key),
    };
    for (const std::string& bytes : invalid) {
        SCOPED_TRACE(bytes);
        File::Write(main, bytes);
        File::Write(backup, good);
        const auto save = Launch();
        EXPECT_THAT(TakeErrors(), ElementsAre("[SaveManager] Data file loaded was empty in : " + main.string()));
        EXPECT_EQ(save->GetInt("coins"), 7);
        EXPECT_FALSE(save->showDeletedSaveGame);
        ASSERT_TRUE(save->Save());
        // A save would normally turn the main file into the backup; here that would put junk over
        // the only good copy.
        EXPECT_EQ(File::Read(backup), good);
        EXPECT_EQ(Stored(main)["coins"], "7");
    }
}

TEST_F(SaveManagerTest, TwoInvalidFilesStartANewGameWithAWarning) {
    File::Write(main, "junk");
    File::Write(backup, "");
    const auto save = Launch();
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_TRUE(save->showDeletedSaveGame);
    EXPECT_TRUE(save->IsNewSave());
}

TEST_F(SaveManagerTest, AWriteThatFailsAtAnyStepLeavesGoodFilesAndIsRetriedAtTheTimersPace) {
    using enum File::ReplaceStep;
    for (const fs::path& failingFile : {backup, main}) {
        for (const File::ReplaceStep failingStep : {Create, Write, Sync, Rename}) {
            SCOPED_TRACE(fmt::format("{} at step {}", failingFile.string(), static_cast<int>(failingStep)));
            Plant(main, R"({"saveVersion": "16", "coins": "2"})");
            Plant(backup, R"({"saveVersion": "16", "coins": "1"})");
            const auto save = Launch();
            save->Init();
            save->SetInt("coins", 3);
            int told = 0;
            SaveManager::OnCannotSave.Subscribe(&*save, [&] { ++told; });
            int attempts = 0;
            {
                const File::ReplaceFault fullDisk([&](File::ReplaceStep step, const fs::path& target) {
                    // Counted before the fault is decided, so a write that fails at its first step
                    // is an attempt too.
                    if (step == Create && target == main) ++attempts;
                    return step == failingStep && target == failingFile ? std::errc::no_space_on_device : std::errc{};
                });
                // A backup that cannot be replaced must not cost the player the main file.
                EXPECT_EQ(save->Save(), failingFile == backup);
                Wait(7);
                // One attempt is the call above and one is the timer's after 5 seconds. Retrying
                // on every frame would give hundreds.
                EXPECT_EQ(attempts, 2);
            }
            // Two attempts failed, but the error is logged once, and the player is told once at
            // most.
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
            EXPECT_EQ(told, failingFile == main ? 1 : 0);
            EXPECT_EQ(Stored(main)["coins"], failingFile == main ? "2" : "3");
            // When the main file fails, the backup has already been replaced by the old main file,
            // so both hold 2. When the backup fails, it keeps 1 and the main file gets 3.
            EXPECT_EQ(Stored(backup)["coins"], failingFile == main ? "2" : "1");
            Wait(60);
            EXPECT_EQ(Stored(main)["coins"], "3");
        }
    }
}

TEST_F(SaveManagerTest, AValueThatCannotBeReadIsLoggedAndTheGoodBackupTakenAndKept) {
    // Declaring a type and range lets a value be judged at loading. The family covers numbered
    // keys such as stars2, and the declarations hold through the launches of the loop.
    SavedTypes::Declare("coins", {SavedType::Kind::Int, 0, 1000000});
    SavedTypes::Declare("sound", {SavedType::Kind::Bool});
    SavedTypes::DeclareFamily("stars", {SavedType::Kind::Int, 0, 3});
    const std::string good = EncryptionHelper::Encrypt(R"({"saveVersion": "16", "coins": "7", "stars2": "1"})", key);
    const struct {
        std::string value;
        std::string key;
    } damaged[] = {
        {R"("coins": "abc")", "coins"},     {R"("coins": "-5")", "coins"},  {R"("coins": "99999999999")", "coins"},
        {R"("coins": "1000001")", "coins"}, {R"("coins": [7])", "coins"},   {R"("notes": {"a": 1})", "notes"},
        {R"("sound": "loud")", "sound"},    {R"("stars2": "4")", "stars2"}, {R"("coins": null)", "coins"},
    };
    for (const auto& [value, name] : damaged) {
        SCOPED_TRACE(value);
        Plant(main, R"({"saveVersion": "16", "level": "3", )" + value + "}");
        File::Write(backup, good);
        const auto save = Launch();
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(fmt::format(R"(The value of "{}" cannot be read)", name))));
        // One bad value is enough to pass over the whole main file, including its readable level,
        // while a good backup exists.
        EXPECT_EQ(save->GetInt("coins"), 7);
        ASSERT_TRUE(save->Save());
        EXPECT_EQ(File::Read(backup), good);
        EXPECT_EQ(Stored(main)["coins"], "7");
    }
}

TEST_F(SaveManagerTest, WithNoGoodFileADamagedValueCostsOnlyItselfAndNeverReplacesTheBackup) {
    SavedTypes::Declare("coins", {SavedType::Kind::Int, 0, 1000000});
    const std::string older = EncryptionHelper::Encrypt(R"({"saveVersion": "16", "coins": "x", "level": "1"})", key);
    for (const bool hasBackup : {false, true}) {
        SCOPED_TRACE(hasBackup);
        // The round before leaves a backup behind, which would spoil the case without one.
        fs::remove(backup);
        if (hasBackup) File::Write(backup, older);
        Plant(main, R"({"saveVersion": "16", "coins": "-1", "level": "4", "notes": [1, 2], "name": "Odrey"})");
        const auto save = Launch();
        TakeWarnings();
        // The damaged coins are dropped, so the default of 300 is given, while the level and name
        // beside them survive.
        EXPECT_EQ(save->GetInt("coins", 300), 300);
        EXPECT_EQ(save->GetInt("level"), 4);
        EXPECT_EQ(save->GetString("name"), "Odrey");
        EXPECT_FALSE(save->HasKey("notes"));
        EXPECT_FALSE(save->showDeletedSaveGame);
        ASSERT_TRUE(save->Save());
        // At the first save the main file on disk is still the damaged one, so it is not copied,
        // and a backup that was missing stays missing.
        EXPECT_EQ(hasBackup ? std::optional(older) : std::nullopt, File::TryRead(backup));
        EXPECT_EQ(Stored(main)["level"], "4");
        // By now the main file has been rewritten cleanly, so the second save may turn it into the
        // backup.
        ASSERT_TRUE(save->Save());
        EXPECT_EQ(Stored(backup)["level"], "4");
    }
}

// A save whose moments fit in 32 bits reads as it always did, and one with moments from 2038 on is not damaged.
TEST_F(SaveManagerTest, SavedMomentsOfAnyYearAreReadWholeAndWrittenBackTheSame) {
    // 2147483647 is the largest signed 32-bit number and the next value is one beyond it, so a
    // narrow conversion would show up right there.
    for (const std::string moment : {"1800000000", "2147483647", "2147483648", "4102444800", "-1"}) {
        SCOPED_TRACE(moment);
        fs::remove(backup);
        Plant(main, fmt::format(R"({{"saveVersion": "16", "firstLogin": "{0}", "UnlimitedLivesTime": "{0}",
            "LastCalendarRewardTimeKey": "{0}", "LivesTime": "{0}", "customOfferPauseTime": "{0}", "level": "3"}})",
                                moment));
        const auto save = Launch();
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
        EXPECT_EQ(std::to_string(SaveKeys::FirstLogin.Value()), moment);
        EXPECT_EQ(std::to_string(SaveKeys::UnlimitedLivesTime.Value()), moment);
        EXPECT_EQ(std::to_string(SaveKeys::LastCalendarRewardActionTime.Value()), moment);
        EXPECT_EQ(std::to_string(SaveKeys::CustomOfferPauseTime.Value()), moment);
        EXPECT_EQ(save->GetInt("level"), 3);

        // Setting the value again sends the number through its conversion back to text, which a
        // plain load and save might skip.
        SaveKeys::UnlimitedLivesTime.SetValue(SaveKeys::UnlimitedLivesTime.Value());
        ASSERT_TRUE(save->Save());
        for (const char* name : {"firstLogin", "UnlimitedLivesTime", "LivesTime"}) {
            EXPECT_EQ(Stored(main)[name], moment) << name;
        }
    }
}

TEST_F(SaveManagerTest, TemporariesOfAWriteThatWasKilledAreRemovedAtStart) {
    // Provides the id of a process that has ended. The child leaves through _Exit so that it runs
    // no cleanup of the test program, and waitpid makes sure that it is gone before its id is
    // used.
    const pid_t gone = fork();
    if (gone == 0) std::_Exit(0);
    waitpid(gone, nullptr, 0);
    const fs::path folder = main.parent_path();
    const fs::path leftOver = fmt::format("{}.{}.tmp", main.string(), gone);
    const fs::path leftOverCopy = fmt::format("{}.{}.tmp", backup.string(), gone);
    // This one carries the id of the running process, which may still be writing it, so it has to
    // stay.
    const fs::path running = fmt::format("{}.{}.tmp", main.string(), getpid());
    const fs::path other = folder / "notes.tmp";
    for (const fs::path& file : {leftOver, leftOverCopy, running, other}) File::Write(file, "half");
    Launch();
    EXPECT_FALSE(fs::exists(leftOver));
    EXPECT_FALSE(fs::exists(leftOverCopy));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(SaveManagerTest, DeletingLeavesNothingOfTheOldGameToComeBack) {
    Plant(main, R"({"saveVersion": "16", "coins": "2"})");
    const auto save = Launch();
    // This save makes a backup, so there are two files to delete.
    save->Save();
    SaveManager::DeleteAll();
    EXPECT_FALSE(SaveFile::AnyExists());
    save->Save();
    EXPECT_FALSE(Stored(main).Contains("coins"));
    // The save after the deletion finds no main file to copy, so it makes no backup.
    EXPECT_FALSE(fs::exists(backup));
}

TEST_F(SaveManagerTest, OlderVersionsAreBroughtForwardAndUnknownOnesLeftAlone) {
    Plant(main, R"({"saveVersion": "13", "CurrentTutorial": "Dust"})");
    Launch();
    EXPECT_TRUE(SaveMigrationManager::IsShowingGameLoopAtStart());
    // No save is asked for here, so the launch itself must have written the migrated file.
    const Json migrated = Stored(main);
    EXPECT_EQ(migrated["saveVersion"], "16");
    EXPECT_EQ(migrated["LaunchPuzzleLevel"], "True");
    EXPECT_FALSE(migrated.Contains("DoComboCombo"));
    // The key has to be there with a null in it, which is not the same as having been removed.
    EXPECT_TRUE(migrated.Contains("CurrentTutorial") && migrated["CurrentTutorial"].IsNull());

    for (const std::string version : {"14", "15"}) {
        Plant(main, R"({"saveVersion": ")" + version + R"("})");
        Launch();
        EXPECT_EQ(Stored(main)["upgradingFromVersion" + version], "True");
        EXPECT_EQ(Stored(main)["saveVersion"], "16");
    }

    Plant(main, R"({"saveVersion": "12"})");
    // Version 12 has no migration, so the file keeps its number and its single key.
    EXPECT_EQ(Launch()->GetInt("saveVersion"), 12);
    EXPECT_EQ(Stored(main).Size(), 1u);
}

TEST_F(SaveManagerTest, TheCoinYardsticksComeFromTheirTable) {
    ConfigManager::SCPerLevel().Init(R"({"rows": [{"level": "3", "averageSC": "40", "highSC": "90"}]})", {"level"}, "");
    // The table is read at this call, so it has to be filled first.
    SaveMigrationManager::UpdateValues();
    EXPECT_EQ(SaveMigrationManager::ScPerLevel().at(3).averageSC, 40);
    EXPECT_EQ(SaveMigrationManager::ScPerLevel().at(3).highSC, 90);
}

TEST_F(SaveManagerTest, TypedValuesAndCollectionsWriteThrough) {
    const auto save = Launch();
    SaveValue<int> pauses("pauses", 9);
    // The default is returned while nothing is stored; setting a value puts it into the manager at
    // once, as text.
    EXPECT_EQ(pauses.Value(), 9);
    pauses.SetValue(3);
    EXPECT_EQ(save->GetString("pauses"), "3");

    ListSaveData<std::string>("bought").Add("chair");
    EXPECT_EQ(save->GetString("bought"), R"(["chair"])");
    // A second list under the same key starts from what the first one saved. It has one entry, so
    // index 1 is already out of range.
    ListSaveData<std::string> bought("bought");
    EXPECT_THROW(bought.RemoveAtIndex(1), std::out_of_range);
    EXPECT_THAT(bought.RemoveAtIndex(0), testing::IsEmpty());

    save->SetString("events", "[broken");
    DictionarySaveData<int> events("events");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Exception loading saved dictionary <events>: ")));
    // Text that cannot be parsed stays as it is until the first change, which replaces it with the
    // new entry alone.
    EXPECT_EQ(events.SaveValue(), "[broken");
    events.Add("harvest", 2);
    EXPECT_EQ(events.SaveValue(), R"({"harvest":2})");
}

}  // namespace
