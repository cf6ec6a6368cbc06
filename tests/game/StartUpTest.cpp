/*
 * Starts the game under many conditions and checks what the player meets: the title, a warning,
 * the way to the store, or a screen or dialog that names broken data. For the data tests a helper
 * first lays out a temporary folder, either links to the real files with one of them damaged or a
 * table of the player's own, and the game is started on it. The order matters at both ends: the
 * folder must be complete before the start, and the game is reset before the helper takes its
 * folder away.
 */
#include "app/DataCheck.h"
#include "app/title/TitleImageLocalizer.h"
#include "config/BuildInfo.h"
#include "config/GameConstants.h"
#include "data/ConfigManager.h"
#include "engine/assets/Paths.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Strings.h"
#include "engine/io/File.h"
#include "engine/io/TempFolder.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/RecordingDevice.h"
#include "game/GameTest.h"
#include "localisation/Localization.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "playtest/LocaleTag.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"
#include "support/Folders.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

namespace fs = std::filesystem;

/// What is done to one file of the game's data.
enum class Damage { Missing, Cut, Scrambled };

/// The game's data as links to the real files, with one of them missing, cut short, or with bytes in its middle
/// overwritten, as a disk error leaves it; or no data at all.
class BrokenData {
public:
    // Links the three data folders file by file, so that a single file can be left out or
    // replaced. The broken path is relative to the data folder, as in "streaming/bundle/game"; a
    // bare "game" would match nothing and leave every link in place.
    BrokenData(const fs::path& broken, Damage damage) {
        const fs::path real = BuildFolder() / "data";
        const fs::path data = folder.Path() / "data";
        for (const char* part : {"resources", "streaming/bundle", "streaming/data"}) {
            fs::create_directories(data / part);
            for (const fs::directory_entry& entry : fs::directory_iterator(real / part)) {
                const fs::path name = fs::path(part) / entry.path().filename();
                // The broken file gets no link, because the write further down would follow it and
                // change the real file.
                if (name != broken) fs::create_symlink(entry.path(), data / name);
            }
        }
        if (damage == Damage::Missing) {
            Paths::SetData(data);
            return;
        }
        std::string bytes = File::Read(real / broken);
        // A resize shortens only what is longer than 5000 bytes. A smaller file would be filled up
        // with zero bytes instead, so the cases that cut need larger ones.
        if (damage == Damage::Cut) bytes.resize(5000);
        // The length stays as it was, so the size alone does not give the damage away. The 16
        // bytes begin at the middle and fit in any file of 32 bytes or more.
        if (damage == Damage::Scrambled) std::fill_n(bytes.begin() + bytes.size() / 2, 16, '#');
        File::Write(data / broken, bytes);
        Paths::SetData(data);
    }
    // The folder named here is not created, so there is not one file to be found.
    BrokenData() { Paths::SetData(folder.Path() / "nothing"); }
    // A destructor's body runs before the members are destroyed, so the path is taken back while
    // the links still exist.
    ~BrokenData() { Paths::SetData({}); }

private:
    TempFolder folder;
};

class StartUpTest : public GameTest {
protected:
    /// The errors logged from now on.
    void CollectErrors() {
        Log::OnLine.Subscribe(this, [this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) errors.push_back(line);
        });
    }

    // Stays empty until CollectErrors is called, and is cleared by the test itself where several
    // cases share it.
    std::vector<std::string> errors;

    // An item counts only if its whole text equals the text of the key; one that merely contains
    // it does not.
    bool Shows(const std::string& textKey) {
        const Json screen = Do("ui");
        const std::string text = Localization::GetString(textKey);
        return std::ranges::any_of(screen["items"].Items(),
                                   [&](const Json& item) { return item["text"].AsString() == text; });
    }
};

TEST_F(StartUpTest, TheFirstFrameIsAlreadyAPicture) {
    Start();
    // At the 30 frames a second that the next test expects, 0.04 seconds is longer than one frame
    // (0.033) and shorter than two (0.067).
    EXPECT_EQ(Do("wait 0.04")["frame"].AsInt(), 1);
    const Bitmap first = Offscreen::Screenshot();
    const Pixel corner = first.Get(0, 0);
    int unlike = 0;
    for (int y = 0; y < first.Height(); y += 8) {
        for (int x = 0; x < first.Width(); x += 8) unlike += first.Get(x, y) != corner;
    }
    // One pixel in 64 is looked at, and more than half of those must differ from the corner. On a
    // screen of 1280 by 720 that is more than 7200 of 14400.
    EXPECT_GT(unlike, first.Width() * first.Height() / 64 / 2) << "not one colour all over";
}

TEST_F(StartUpTest, ReachesTheTitleAndRecordsTheStart) {
    // New Year's Day of 2100: a start is recorded whole in any year.
    Start({.clock = UtcTime(std::chrono::seconds(4'102'444'800))});
    Do("until visible Play");

    // The number is larger than 2147483647, so it would not survive being kept in a signed 32-bit
    // integer.
    EXPECT_EQ(Preferences::GetInt64("LAST_PLAYED"), 4'102'444'800);
    EXPECT_EQ(SaveManager::Instance()->GetString("LastVersion"), BuildInfo::AppVersionId());
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_FALSE(GameContext::Instance()->IsLoadingScene());
    EXPECT_EQ(QuillaryLocalizationManager::Instance()->Object().Parent(), SceneObject::Find("Managers"));
    EXPECT_THAT(game->TakeSounds(), Contains("intro_music"));
    EXPECT_TRUE(Shows("MENU_TITLE_PLAY"));
    EXPECT_FALSE(Shows("MENU_SAVE_WARNING_BODY"));
}

// The phone's language chooses the title's picture, and each language that the title knows has a picture of its own.
TEST_F(StartUpTest, TheTitleIsDrawnInThePicturesOfThePlayersLanguage) {
    // Swedish stands for the languages without a picture, which get the plain logo. The regions
    // are mostly not the obvious ones, such as fr-CA and de-AT, so that the choice is seen to
    // depend on the language and not on the country.
    const struct {
        const char* locale;
        const char* picture;
    } cases[] = {{"en-US", "title_logo"},    {"sv-SE", "title_logo"},        {"fr-CA", "title_logo_fr"},
                 {"it-IT", "title_logo_it"}, {"de-AT", "title_logo_de"},     {"es-MX", "title_logo_es"},
                 {"pt-PT", "title_logo_pt"}, {"ru-RU", "title_logo_ru"},     {"ja-JP", "title_logo_ja"},
                 {"ko-KR", "title_logo_ko"}, {"zh-CN", "title_logo_zh_hans"}};
    for (const auto& [locale, picture] : cases) {
        SCOPED_TRACE(locale);
        Start({.locale = *ParseLocaleTag(locale)});
        Do("until visible Play");
        Do("wait 2");  // the name fades in
        std::vector<std::string> shown;
        const Json screen = Do("ui");
        for (const Json& item : screen["items"].Items()) {
            if (item["path"].AsString().starts_with("Title/MainMenu/Name/Logo"))
                shown.push_back(item["picture"].AsString());
        }
        // Exactly one logo may be showing, so a second one left visible fails just as a wrong one
        // does.
        EXPECT_THAT(shown, ElementsAre(picture));
    }

    const Ref<TitleImageLocalizer> titles = FindComponent<TitleImageLocalizer>();
    std::set<std::string> pictures;
    // Inactive images are searched too, since the title shows one logo at a time and keeps the
    // others hidden.
    for (const Ref<Image>& title : titles->Object().GetComponentsInChildren<Image>(Search::IncludeInactive)) {
        if (title->Object().Name().starts_with("Logo")) pictures.insert(title->GetSprite()->Name());
    }
    // Being a set, it shrinks when two languages share a picture. The cases above name only ten
    // different pictures, so eleven takes in at least one that no case shows.
    EXPECT_EQ(pictures.size(), 11u) << "one for each language that the title knows";
}

TEST_F(StartUpTest, BackOnTheTitleQuits) {
    Start();
    Do("until visible Play");
    Do("back");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(StartUpTest, SavesTheAgeGivenOnTheTitle) {
    Start();
    Do("until visible Age");
    for (const char* control : {"Age", "AgeSlider", "Ok"}) {
        Do("wait 0.5");
        Do(fmt::format("tap {}", control));
    }
    // The tap on the slider is what sets the age, and any result from 49 to 51 passes.
    EXPECT_NEAR(SaveManager::Instance()->GetInt(GameConstants::SaveFileKeys::PlayerAge), 50, 1);
}

TEST_F(StartUpTest, WarnsOnceOfASaveThatWasLost) {
    Start();
    Do("until scene Splash");
    // The flag has to be raised between the splash and the title, because the title is where the
    // warning is shown and the flag is lowered again.
    SaveManager::Instance()->showDeletedSaveGame = true;
    Do("until visible Play");
    Do("wait 0.5");

    EXPECT_TRUE(Shows("MENU_SAVE_WARNING_BODY"));
    EXPECT_FALSE(SaveManager::Instance()->showDeletedSaveGame);
}

TEST_F(StartUpTest, AnOutdatedGameOnlyLeadsToTheStore) {
    Start();
    Do("until scene Splash");
    // Replaces the whole general table by this one row while the splash is still up, so that the
    // version check on the way to the title meets a minimum of 99.
    ConfigManager::General().Init(R"({"rows": [{"id": "APP_MINIMUM_VERSION", "value": "99"}]})", {"id"}, "");
    Do("until visible Ok");
    Do("wait 0.5");
    Do("tap Ok");
    Do("wait 1");

    // One tap must open the store's page once; a second entry in the list would fail.
    EXPECT_THAT(RecordingDevice::Current().openedUrls,
                ElementsAre("https://example.com/store/apps/com.example.quillary"));
    EXPECT_TRUE(Shows("MENU_INFERIOR_VERSION_BODY"));
    EXPECT_FALSE(Shows("MENU_TITLE_PLAY"));
}

TEST_F(StartUpTest, MissingOrDamagedDataIsNamedOnTheGamesOwnScreenWhileThatCanBeDrawn) {
    const struct {
        std::string file;
        Damage damage;
        std::string named;
        int errors;
    } cases[] = {
        {"resources/resources", Damage::Missing, "missing: ", 1},
        // A pack that the engine's own index cannot open is named by the engine too.
        {"resources/resources", Damage::Cut, "damaged", 2},
        {"resources/sounds", Damage::Missing, "missing: ", 1},
        {"resources/texts", Damage::Scrambled, "damaged", 1},
        {"streaming/bundle/game", Damage::Missing, "missing: ", 1},
        {"streaming/bundle/game", Damage::Cut, "damaged", 2},
        {"streaming/bundle/bundle.manifest.json.txt", Damage::Missing, "missing: ", 1},
        {"streaming/bundle/bundle.manifest.json.txt", Damage::Cut, "damaged", 1},
    };
    for (const auto& [file, damage, named, errors] : cases) {
        SCOPED_TRACE(file + " " + std::to_string(static_cast<int>(damage)));
        // Declared before the start and inside the loop, so it outlives the game of its own case,
        // which is reset at the end of the body, and the next case starts from whole data.
        const BrokenData data(file, damage);
        Start();
        Do("until visible Quit");
        Do("wait 1");
        const std::string screen = Do("ui").Dump();
        // The expected title comes from DataCheck and not from Localization, as one of the cases
        // damages the pack of texts itself.
        EXPECT_THAT(screen, testing::HasSubstr(DataCheck::Text("MENU_DATA_MISSING_TITLE")));
        EXPECT_THAT(screen, testing::HasSubstr(named));
        EXPECT_THAT(screen, testing::HasSubstr(file));
        if (file == "resources/resources" && damage == Damage::Missing)
            Do("shot " + (fs::temp_directory_path() / "data-missing.png").string());
        Do("tap Quit");
        EXPECT_TRUE(game->HasQuit());
        // An exact count: besides the errors listed for the case, nothing else may be logged as
        // one.
        EXPECT_EQ(game->ErrorCount(), errors);
        EXPECT_TRUE(DataCheck::HasFailed());
        game.reset();
    }
}

TEST_F(StartUpTest, DataTooBrokenForTheGamesScreenIsNamedInTheDevicesDialog) {
    const struct {
        std::string file;
        std::optional<Damage> damage;
        std::string named;
    } cases[] = {
        {"resources/scenes", Damage::Missing, "missing: "},
        {"resources/scenes", Damage::Scrambled, "damaged"},
        {"streaming/bundle/popup", Damage::Cut, "damaged"},
        {"", std::nullopt, "nothing"},
    };
    for (const auto& [file, damage, named] : cases) {
        SCOPED_TRACE(file + " " + named);
        // The value is built in place, so the constructor runs once and there is no temporary. The
        // destructor of a temporary would take the data path back before the game had started.
        const std::optional<BrokenData> data =
            damage ? std::optional<BrokenData>(std::in_place, file, *damage) : std::optional<BrokenData>(std::in_place);
        Start();
        Do("wait 0.5");
        const DeviceDialog* dialog = RecordingDevice::Current().CurrentDialog();
        // Stops the test here if no dialog is up, since the pointer is read in the next lines.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title, DataCheck::Text("MENU_DATA_MISSING_TITLE"));
        EXPECT_THAT(dialog->message, testing::HasSubstr(named));
        EXPECT_THAT(dialog->message, testing::HasSubstr(file));
        EXPECT_EQ(dialog->buttons[0], DataCheck::Text("MENU_DATA_MISSING_QUIT"));
        RecordingDevice::Current().AnswerDialog(0);
        Do("wait 0.5");
        EXPECT_TRUE(game->HasQuit());
        // An empty optional is never equal to a value, so the case without any data expects one
        // error, like the missing and the scrambled files.
        EXPECT_EQ(game->ErrorCount(), damage == Damage::Cut ? 2 : 1);
        game.reset();
    }
}

/// A data file of the player's folder, which replaces the shipped one.
class OwnDataFile {
public:
    OwnDataFile(const std::string& name, const std::string& text) {
        fs::create_directories(folder.Path() / "data");
        File::Write(folder.Path() / "data" / name, text);
    }

    // Public, because the test passes its path to Start as the player's folder. It is deleted with
    // this object, so the object has to outlive the game.
    TempFolder folder;
};

// The text of a shipped table, from which a case can cut a piece that breaks off in the middle of
// the JSON.
std::string Shipped(const std::string& name) { return File::Read(Paths::Streaming() / "data" / name); }

TEST_F(StartUpTest, ATableTheGameCannotBePlayedWithoutEndsTheStartUpOnTheMissingScreen) {
    const std::string levels = Shipped("levels.json");
    const std::string general = Shipped("generalConfig.json");
    // Each text fails at a different depth. Half a file does not parse, an empty list has no rows,
    // and a row that says "name" where "id" belongs does not count as a row. A level "0" does not
    // count even with a layout, and neither does a level "1" whose layout is empty.
    const struct {
        std::string file;
        std::string text;
        std::string why;
    } cases[] = {
        {"generalConfig.json", general.substr(0, general.size() / 2), "it is not a table"},
        {"generalConfig.json", R"({"generalConfig": []})", "it has no rows"},
        {"generalConfig.json", R"({"generalConfig": [{"name": "MAX_LIVES", "value": "5"}]})", "it has no rows"},
        {"levels.json", levels.substr(0, 3000), "it is not a table"},
        {"levels.json", "[]", "it is not a table"},
        {"levels.json", R"({"levels": [{"level": "0", "layout": "1,1,1;1,1,1", "eligibleSpawners": "0,0,0;0,0,0"}]})",
         "it has no level with a board to play on"},
        {"levels.json", R"js({"levels": [{"level": "0"}, {"level": "1", "layout": "", "win": "Red(5)"}]})js",
         "it has no level with a board to play on"},
    };
    CollectErrors();
    for (const auto& [file, text, why] : cases) {
        SCOPED_TRACE(file + ": " + why);
        // The subscription runs across all the cases, so without this an error of an earlier case
        // could satisfy the check of a later one.
        errors.clear();
        const OwnDataFile own(file, text);
        Start({.data = own.folder.Path()});
        Do("until visible Quit");
        Do("wait 1");
        const std::string screen = Do("ui").Dump();
        EXPECT_THAT(screen, testing::HasSubstr(DataCheck::Text("MENU_DATA_MISSING_TITLE")));
        EXPECT_THAT(screen, testing::HasSubstr(file + ": " + why));
        EXPECT_FALSE(Shows("MENU_TITLE_PLAY"));
        EXPECT_TRUE(DataCheck::HasFailed());
        // File and reason must stand in the same line as "cannot start"; two separate errors that
        // hold one part each would not do.
        EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& error) {
            return Strings::Contains(error, "cannot start") && Strings::Contains(error, file + ": " + why);
        })) << "the log names the file and why";
        Do("tap Quit");
        EXPECT_TRUE(game->HasQuit());
        game->Quit();
        game.reset();
    }
}

}  // namespace

namespace {

/// The shipped general table with some of its values replaced, as a table in the player's folder replaces it.
class OwnGeneralTable {
public:
    // Calls replace once for each shipped row, in order, and writes whatever it returns as the new
    // value. Only "id" and "value" are carried over, so another column of the shipped table would
    // not reach the game.
    explicit OwnGeneralTable(const std::function<Json(const std::string& id, const Json& value)>& replace) {
        const Json shipped = Json::Parse(File::Read(Paths::Streaming() / "data/generalConfig.json"));
        Json rows = Json::Array();
        for (const Json& row : shipped["generalConfig"].Items()) {
            rows.Push(Json::Object({{"id", row["id"]}, {"value", replace(row["id"].AsString(), row["value"])}}));
        }
        fs::create_directories(folder.Path() / "data");
        File::Write(folder.Path() / "data/generalConfig.json", Json::Object({{"generalConfig", rows}}).Dump());
    }

    TempFolder folder;
};

TEST_F(StartUpTest, ACountOfLevelsThatLeavesNoneIsTakenForTheLevelTable) {
    for (const char* count : {"0", "-3"}) {
        SCOPED_TRACE(count);
        // Every row but one passes through as shipped, so what happens next is due to the count of
        // levels alone.
        const OwnGeneralTable table([&](const std::string& id, const Json& value) {
            return id == "MAX_NUMBER_OF_LEVELS" ? Json(count) : value;
        });
        Start({.data = table.folder.Path()});
        EXPECT_TRUE(Do("play")["started"].AsBool());
        EXPECT_TRUE(Do("bot")["won"].AsBool());
        // The bot's win has to move the player on from level 1 to 2, which shows that a real level
        // was played.
        EXPECT_EQ(Do("player")["level"].AsInt(), 2);
        game->Quit();
        game.reset();
    }
}

TEST_F(StartUpTest, NoNumberInTheGeneralTableBreaksTheGame) {
    for (const char* number : {"0", "-7", "2147483647", "-2147483648"}) {
        SCOPED_TRACE(number);
        const OwnGeneralTable table([&](const std::string&, const Json& value) {
            // Values that are not numbers, such as FALSE, stay as shipped; all the others become
            // the same number at once.
            return Strings::ParseDouble(value.AsString()) ? Json(number) : value;
        });
        Start({.data = table.folder.Path()});
        // What these commands answer is not looked at, since with such numbers a level may or may
        // not start. The game only has to be running afterwards.
        for (const char* command : {"play", "bot", "back", "play", "suspend"}) game->Run(command);
        EXPECT_FALSE(game->HasQuit());
        // A maximum of lives below one is refused, and one life stands in for it; every other number is the table's
        // to decide, and the game only has to go on.
        const std::vector<std::string> lines = game->TakeLogLines();
        const auto refusals = std::ranges::count_if(lines, [](const std::string& line) {
            return line.find("Row MAX_LIVES of generalConfig is unusable") != std::string::npos;
        });
        // Of the four numbers, 0, -7 and -2147483648 are below one and must be refused, while
        // 2147483647 is a valid maximum and must not be. The refusal may be logged more than once,
        // hence the comparison with zero.
        EXPECT_EQ(refusals > 0, std::string_view(number) != "2147483647");
        // The refusals must account for every error, so a complaint about any other row fails the
        // test.
        EXPECT_EQ(game->ErrorCount(), refusals);
        EXPECT_TRUE(Do("play")["started"].AsBool()) << "the one life lets the player in";
        game->Quit();
        game.reset();
    }
}

}  // namespace
