#include "config/BuildInfo.h"
#include "config/GameConstants.h"
#include "data/ConfigManager.h"
#include "engine/assets/Preferences.h"
#include "engine/platform/RecordingDevice.h"
#include "game/GameTest.h"
#include "localisation/Localization.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class StartUpTest : public GameTest {
protected:
    bool Shows(const std::string& textKey) {
        const Json screen = Do("ui");
        const std::string text = Localization::GetString(textKey);
        return std::ranges::any_of(screen["items"].Items(),
                                   [&](const Json& item) { return item["text"].AsString() == text; });
    }
};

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

}  // namespace
