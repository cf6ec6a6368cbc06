#include "app/DataCheck.h"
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
#include "save/SaveManager.h"
#include "scenes/GameContext.h"
#include "support/Folders.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

namespace fs = std::filesystem;

/// The game's data as links to the real files, less one archive, or with that one cut short; or no data at all.
class BrokenData {
public:
    BrokenData(std::string_view archive, bool isDamaged) {
        const fs::path real = BuildFolder() / "data";
        const fs::path data = folder.Path() / "data";
        fs::create_directories(data / "resources");
        fs::create_symlink(real / "streaming", data / "streaming");
        for (const fs::directory_entry& entry : fs::directory_iterator(real / "resources")) {
            const fs::path copy = data / "resources" / entry.path().filename();
            if (entry.path().filename() != archive) {
                fs::create_symlink(entry.path(), copy);
            } else if (isDamaged) {
                File::Write(copy, File::Read(entry.path()).substr(0, 5000));
            }
        }
        Paths::SetData(data);
    }
    BrokenData() { Paths::SetData(folder.Path() / "nothing"); }
    ~BrokenData() { Paths::SetData({}); }

private:
    TempFolder folder;
};

class StartUpTest : public GameTest {
protected:
    bool Shows(const std::string& textKey) {
        const Json screen = Do("ui");
        const std::string text = Localization::GetString(textKey);
        return std::ranges::any_of(screen["items"].Items(),
                                   [&](const Json& item) { return item["text"].AsString() == text; });
    }
};

TEST_F(StartUpTest, TheFirstFrameIsAlreadyAPicture) {
    Start();
    EXPECT_EQ(Do("wait 0.04")["frame"].AsInt(), 1);
    const Bitmap first = Offscreen::Screenshot();
    const Pixel corner = first.Get(0, 0);
    int unlike = 0;
    for (int y = 0; y < first.Height(); y += 8) {
        for (int x = 0; x < first.Width(); x += 8) unlike += first.Get(x, y) != corner;
    }
    EXPECT_GT(unlike, first.Width() * first.Height() / 64 / 2) << "not one colour all over";
}

TEST_F(StartUpTest, ReachesTheTitleAndRecordsTheStart) {
    Start({.clock = UtcTime(std::chrono::seconds(1'800'000'000))});
    Do("until visible Play");

    EXPECT_EQ(Preferences::GetInt("LAST_PLAYED"), 1'800'000'000);
    EXPECT_EQ(SaveManager::Instance()->GetString("LastVersion"), BuildInfo::AppVersionId());
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_FALSE(GameContext::Instance()->IsLoadingScene());
    EXPECT_EQ(QuillaryLocalizationManager::Instance()->Object().Parent(), SceneObject::Find("Managers"));
    EXPECT_THAT(game->TakeSounds(), Contains("intro_music"));
    EXPECT_TRUE(Shows("MENU_TITLE_PLAY"));
    EXPECT_FALSE(Shows("MENU_SAVE_WARNING_BODY"));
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
    EXPECT_NEAR(SaveManager::Instance()->GetInt(GameConstants::SaveFileKeys::PlayerAge), 50, 1);
}

TEST_F(StartUpTest, WarnsOnceOfASaveThatWasLost) {
    Start();
    Do("until scene Splash");
    SaveManager::Instance()->showDeletedSaveGame = true;
    Do("until visible Play");
    Do("wait 0.5");

    EXPECT_TRUE(Shows("MENU_SAVE_WARNING_BODY"));
    EXPECT_FALSE(SaveManager::Instance()->showDeletedSaveGame);
}

TEST_F(StartUpTest, AnOutdatedGameOnlyLeadsToTheStore) {
    Start();
    Do("until scene Splash");
    ConfigManager::General().Init(R"({"rows": [{"id": "APP_MINIMUM_VERSION", "value": "99"}]})", {"id"}, "");
    Do("until visible Ok");
    Do("wait 0.5");
    Do("tap Ok");
    Do("wait 1");

    EXPECT_THAT(RecordingDevice::Current().openedUrls,
                ElementsAre("https://example.com/store/apps/com.example.quillary"));
    EXPECT_TRUE(Shows("MENU_INFERIOR_VERSION_BODY"));
    EXPECT_FALSE(Shows("MENU_TITLE_PLAY"));
}

TEST_F(StartUpTest, MissingOrDamagedDataIsNamedOnTheGamesOwnScreenWhileThatCanBeDrawn) {
    const struct {
        std::string archive;
        bool isDamaged;
        std::string named;
    } cases[] = {{"resources", false, "missing: "}, {"resources", true, "damaged"}, {"sounds", false, "missing: "}};
    for (const auto& [archive, isDamaged, named] : cases) {
        SCOPED_TRACE(archive + (isDamaged ? " damaged" : " missing"));
        const BrokenData data(archive, isDamaged);
        Start();
        Do("until visible Quit");
        Do("wait 1");
        const std::string screen = Do("ui").Dump();
        EXPECT_THAT(screen, testing::HasSubstr(DataCheck::Text("MENU_DATA_MISSING_TITLE")));
        EXPECT_THAT(screen, testing::HasSubstr(named));
        EXPECT_THAT(screen, testing::HasSubstr("resources/" + archive));
        if (archive == "resources" && !isDamaged)
            Do("shot " + (fs::temp_directory_path() / "data-missing.png").string());
        Do("tap Quit");
        EXPECT_TRUE(game->HasQuit());
        // The pack that cannot be opened is named by the engine too.
        EXPECT_EQ(game->ErrorCount(), isDamaged ? 2 : 1);
        EXPECT_TRUE(DataCheck::HasFailed());
        game.reset();
    }
}

TEST_F(StartUpTest, DataTooBrokenForTheGamesScreenIsNamedInTheDevicesDialog) {
    for (const bool hasFolder : {true, false}) {
        SCOPED_TRACE(hasFolder);
        const std::optional<BrokenData> data = hasFolder ? std::optional<BrokenData>(std::in_place, "scenes", false)
                                                         : std::optional<BrokenData>(std::in_place);
        Start();
        Do("wait 0.5");
        const DeviceDialog* dialog = RecordingDevice::Current().CurrentDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title, DataCheck::Text("MENU_DATA_MISSING_TITLE"));
        EXPECT_THAT(dialog->message, testing::HasSubstr(hasFolder ? "resources/scenes" : "nothing"));
        EXPECT_EQ(dialog->buttons[0], DataCheck::Text("MENU_DATA_MISSING_QUIT"));
        RecordingDevice::Current().AnswerDialog(0);
        Do("wait 0.5");
        EXPECT_TRUE(game->HasQuit());
        EXPECT_EQ(game->ErrorCount(), 1);
        game.reset();
    }
}

}  // namespace

namespace {

/// The shipped general table with some of its values replaced, as a table in the player's folder replaces it.
class OwnGeneralTable {
public:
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
        const OwnGeneralTable table([&](const std::string& id, const Json& value) {
            return id == "MAX_NUMBER_OF_LEVELS" ? Json(count) : value;
        });
        Start({.data = table.folder.Path()});
        EXPECT_TRUE(Do("play")["started"].AsBool());
        EXPECT_TRUE(Do("bot")["won"].AsBool());
        EXPECT_EQ(Do("player")["level"].AsInt(), 2);
        game->Quit();
        game.reset();
    }
}

TEST_F(StartUpTest, NoNumberInTheGeneralTableBreaksTheGame) {
    for (const char* number : {"0", "-7", "2147483647", "-2147483648"}) {
        SCOPED_TRACE(number);
        const OwnGeneralTable table([&](const std::string&, const Json& value) {
            return Strings::ParseDouble(value.AsString()) ? Json(number) : value;
        });
        Start({.data = table.folder.Path()});
        for (const char* command : {"play", "bot", "back", "play", "suspend"}) game->Run(command);
        EXPECT_FALSE(game->HasQuit());
        // A maximum of lives below one is refused, and one life stands in for it; every other number is the table's
        // to decide, and the game only has to go on.
        const std::vector<std::string> lines = game->TakeLogLines();
        const auto refusals = std::ranges::count_if(lines, [](const std::string& line) {
            return line.find("Row MAX_LIVES of generalConfig is unusable") != std::string::npos;
        });
        EXPECT_EQ(refusals > 0, std::string_view(number) != "2147483647");
        EXPECT_EQ(game->ErrorCount(), refusals);
        EXPECT_TRUE(Do("play")["started"].AsBool()) << "the one life lets the player in";
        game->Quit();
        game.reset();
    }
}

}  // namespace
