/*
 * Plays the whole game through scripted commands and uses the developer menu's cheats in it,
 * checking each one in the manager it is meant to change. SetUp walks from the start screen to the
 * room menu; tests that need a board go on to a level. Opening the menu stops game time, so
 * effects that need time are awaited after it has closed. Cheats that end the process go through a
 * replaceable hook, which lets a test note the call and carry on.
 */
#include "board/goals/ScoreSystem.h"
#include "board/grid/Match3BoardPiece.h"
#include "board/tiles/Match3Tile.h"
#include "board/tiles/NormalTile.h"
#include "board/view/Match3BoardRenderer.h"
#include "config/BuildInfoStore.h"
#include "devtools/Devtools.h"
#include "devtools/tools/DebugMenu.h"
#include "devtools/tools/DebugTutoButton.h"
#include "economy/GameManager.h"
#include "economy/calendar/CalendarRewardsManager.h"
#include "economy/calendar/CalendarRewardsPopup.h"
#include "economy/challenge/EndOfContentEndedPopup.h"
#include "economy/challenge/EndOfContentManager.h"
#include "economy/lives/LivesSystem.h"
#include "economy/time/TimeManager.h"
#include "engine/io/TempFolder.h"
#include "engine/platform/RecordingDevice.h"
#include "game/GameTest.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "rooms/RoomManager.h"
#include "save/SaveKeys.h"
#include "save/SaveManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/TutorialHooks.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace {

using Bucket = GameManager::LevelBucket;

/// The whole game, in a development build, with the developer tools in.
class DebugMenuTest : public GameTest {
protected:
    void SetUp() override {
        Start({.data = folder.Path(), .beforeFirstScene = [] {
                   // The build has to be marked as a debug one before the tools are installed, and
                   // both must happen before the first scene.
                   BuildInfo::UpdateData(R"({"client.vantle.app.BuildConfiguration": "Debug"})");
                   Devtools::Install();
               }});
        Do("until visible Play");
        Do("tap Play");
        Do("until scene RoomMenu");
        Do("wait 1");
    }
    // Looked up afresh at each call, so no reference is held across scene loads. The menu must
    // exist, as the result is dereferenced unchecked.
    static DebugMenu& Menu() { return *FindComponent<DebugMenu>(); }

    TempFolder folder;
};

TEST_F(DebugMenuTest, FourFingersHeldPastTheHoldTimeOpenItAndStopTime) {
    // Four fingers for 1.5 seconds are too short and three fingers are too few however long they
    // hold; 2.1 seconds with four is enough.
    Do("fingers 4 1.5");
    EXPECT_FALSE(Menu().IsShown());
    Do("fingers 3 3");
    EXPECT_FALSE(Menu().IsShown());
    Do("fingers 4 2.1");
    ASSERT_TRUE(Menu().IsShown());
    EXPECT_EQ(Time::Scale(), 0);
    Do("shot " + (folder.Path() / "menu.png").string());
    Menu().Show(false);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DebugMenuTest, AWarpOfADayAndFiveHoursStoresItsSeconds) {
    Menu().SetWarpSliders(1, 5);
    Menu().Warp();
    // One day is 86400 seconds and five hours are 18000, together 104400. The other way round,
    // 90000 splits into one day and the 3600 seconds of one hour.
    EXPECT_EQ(TimeManager::Instance()->TimeWarp(), 104400);
    TimeManager::Instance()->SetTimeWarp(90000);
    // Opening the menu brings its sliders and texts in line with the stored warp.
    Menu().Show(true);
    EXPECT_EQ(Menu().WarpDaysText(), "Warp days: 1");
    EXPECT_EQ(Menu().WarpHoursText(), "Warp hours: 1");
    Menu().Show(false);
}

TEST_F(DebugMenuTest, TheBucketsSwitchAsTheirButtonsSay) {
    GameManager& gameManager = *GameManager::Instance();
    gameManager.SetCurrentLevelBucket(Bucket::Bucket3);
    // From any bucket other than the current levels' one, as Bucket3 here, the first press leads
    // back to Current and the next one to Future.
    Menu().ToggleFutureLevels();
    EXPECT_EQ(gameManager.CurrentLevelBucket(), Bucket::Current);
    EXPECT_EQ(Menu().FutureLevelsText(), "(ACTIVE) Current Levels");
    Menu().ToggleFutureLevels();
    EXPECT_EQ(gameManager.CurrentLevelBucket(), Bucket::Future);
    // The choice counts from 1, so 1 picks the first bucket; 0 and 7 name none and leave it
    // selected.
    for (const int choice : {1, 0, 7}) {
        Menu().ToggleBucketLevel(choice);
        EXPECT_EQ(gameManager.CurrentLevelBucket(), Bucket::Bucket1) << choice;
    }
    EXPECT_EQ(Menu().BucketTexts()[0], "(ACTIVE) Bucket one");
    Menu().ToggleBrimoraLevels();
    EXPECT_EQ(Menu().BucketTexts()[4], "(ACTIVE) Brimora Levels");
    gameManager.SetCurrentLevelBucket(Bucket::Current);
}

TEST_F(DebugMenuTest, CurrenciesLivesAndBeautyFollowTheSliders) {
    Menu().Show(true);
    // The slider's fraction is cut off, not rounded: 1234.7 becomes 1234.
    Menu().SetCoinsValue(1234.7f);
    EXPECT_EQ(GameManager::Instance()->Coins(), 1234);
    EXPECT_EQ(Menu().CoinsText(), "Coins: 1234");
    Menu().SetCrystalsValue(56);
    EXPECT_EQ(GameManager::Instance()->HardCurrency(), 56);
    Menu().SetPlayerLives(2);
    EXPECT_EQ(LivesSystem::HandlerInstance()->GetLives(), 2);
    const int before = GameManager::Instance()->Beauty();
    Menu().SetBeautyPointOffset(40);
    EXPECT_EQ(GameManager::Instance()->Beauty(), before + 40);
    // The offset is also remembered for the castle scene it was set in.
    EXPECT_EQ(DebugMenu::ScenesDebugBeautyPointOffset[GameManager::Instance()->LastCastleScene()], 40);
    Menu().SetTileType(3);
    Menu().SetCastleDebugTabActive(7);
    EXPECT_EQ(Menu().ActiveTab(), 2);
    Menu().Show(false);
}

TEST_F(DebugMenuTest, TheCalendarAndEndOfContentCheatsReachTheirManagers) {
    Menu().Show(true);
    ASSERT_TRUE(CalendarRewardsManager::Exists());
    CalendarRewardsManager& calendars = *CalendarRewardsManager::Instance();
    const std::vector<std::string>& options = Menu().CalendarOptions();
    // One entry for each calendar, plus the prompt at the front, so option n is calendar n.
    ASSERT_EQ(options.size(), static_cast<std::size_t>(calendars.MaxCalendarOrder()) + 1);
    EXPECT_EQ(options.front(), "<color=grey>Jump to calendar #</color>");
    ASSERT_GE(options.size(), 2u);
    EXPECT_EQ(options[1], "1");

    Menu().SetEndLevel(3);
    EXPECT_EQ(EndOfContentManager::EndOfContentLevel(), 3);
    EXPECT_EQ(Menu().EndLevelText(), "End of Level: 3");

    ASSERT_TRUE(calendars.CurrentCalendar());
    const int steps = calendars.CurrentCalendar()->rewardProgressionIndex;
    Menu().CalendarRewardProgress();
    EXPECT_EQ(calendars.CurrentCalendar()->rewardProgressionIndex, steps + 1);

    // The first option jumps nowhere; the others to that calendar's order.
    SaveKeys::RewardsCalendarLatestOrderIndex.SetValue(7);
    Menu().SetCalendarOption(0);
    Menu().SetCalendarOrder();
    EXPECT_EQ(SaveKeys::RewardsCalendarLatestOrderIndex.Value(), 7);
    Menu().SetCalendarOption(1);
    Menu().SetCalendarOrder();
    // Stored orders count from 0, so option 1 saves 0.
    EXPECT_EQ(SaveKeys::RewardsCalendarLatestOrderIndex.Value(), 0);
    Menu().SetCalendarBucket("Calendar_Bucket_Two");
    EXPECT_EQ(SaveKeys::OverrideCalendarBucketWithKey.Value(), "Calendar_Bucket_Two");

    // The new player's lesson of the dust would keep a popup of the queue waiting.
    TutorialHooks::Current().ForceFinish(true);
    Menu().ShowEndOfContentOverPopup();
    Do("wait 1");
    ASSERT_TRUE(FindComponent<EndOfContentEndedPopup>());
    EXPECT_THAT(Do("ui").Dump(), testing::HasSubstr("x15"));
    const int coins = GameManager::Instance()->Coins();
    FindComponent<EndOfContentEndedPopup>()->OkButton();
    Do("wait 1");
    EXPECT_EQ(GameManager::Instance()->Coins(), coins) << "no close action: the cheat only shows the popup";
    Menu().ForceCalendarReward();
    // Forcing the reward closes the menu, which lets time run again so the popup can appear.
    EXPECT_FALSE(Menu().IsShown());
    Do("wait 1");
    EXPECT_TRUE(FindComponent<CalendarRewardsPopup>());
    ASSERT_TRUE(QuillaryPopupManager::Instance()->HasQueuedPopups());
    calendars.CloseAllCalendarPopups();
    Do("wait 1");
    EXPECT_FALSE(FindComponent<CalendarRewardsPopup>());
    EXPECT_FALSE(QuillaryPopupManager::Instance()->HasQueuedPopups()) << "the queue goes on to what comes next";
}

TEST_F(DebugMenuTest, TheLevelTutorialHudAndStoreCheatsOfTheCastle) {
    Menu().Show(true);
    Menu().SetPlayerLevel(3);
    EXPECT_EQ(GameManager::Instance()->Level(), 3);
    Menu().SetPlayerLevel(1);

    SaveManager::Instance()->SetString("StarStartRoom", "done");
    // A finished tutorial is saved under its own name, and resetting it removes that key.
    Menu().OnResetSpecificFTUE(static_cast<int>(TutorialId::StarStartRoom));
    EXPECT_FALSE(SaveManager::Instance()->HasKey("StarStartRoom"));

    // Kept in a reference, since the object is inactive between the two toggles.
    const Ref<SceneObject> hud = FindComponent<RoomManager>()->Object();
    Menu().OnHideHUDToggle();
    EXPECT_FALSE(hud->IsActiveSelf());
    Menu().OnHideHUDToggle();
    EXPECT_TRUE(hud->IsActiveSelf());

    // Choosing the room that is open loads it again.
    const std::vector<std::string>& rooms = GameManager::Instance()->Rooms().Scenes();
    ASSERT_FALSE(rooms.empty());
    Menu().OnSceneSelected(0);
    EXPECT_EQ(GameManager::Instance()->LastCastleScene(), rooms[0]);
    Do("until scene " + rooms[0]);
    Do("wait 1");

    Menu().ShowProductsPopup();
    EXPECT_FALSE(Menu().IsShown());
    Do("wait 1");
    const std::string ui = Do("ui").Dump();
    EXPECT_THAT(ui, testing::HasSubstr("DEBUG: Store products"));
    EXPECT_THAT(ui, testing::HasSubstr("Kewl"));
}

TEST_F(DebugMenuTest, ReshuffleRestartAndNextLevelInARunningLevel) {
    Do("level 1");
    const std::string before = Do("board")["cells"].Dump();
    Menu().Reshuffle();
    Do("until stable");
    EXPECT_NE(Do("board")["cells"].Dump(), before);

    // Both load the level's scene anew: the board of before is gone.
    Ref<Match3BoardRenderer> board = Match3BoardRenderer::Instance();
    Menu().Show(true);
    Menu().RestartLevel();
    EXPECT_FALSE(Menu().IsShown());
    Do("wait 3");
    EXPECT_FALSE(board);
    ASSERT_TRUE(Match3BoardRenderer::Instance());
    EXPECT_EQ(Do("player")["level"].AsInt(), 1);
    board = Match3BoardRenderer::Instance();
    Menu().NextLevel();
    Do("wait 3");
    EXPECT_FALSE(board);
    EXPECT_TRUE(Match3BoardRenderer::Instance());
    EXPECT_EQ(Do("player")["level"].AsInt(), 2);
}

TEST_F(DebugMenuTest, TheSmallerCheatsDoWhatTheySay) {
    Menu().TestLocalNotification();
    ASSERT_EQ(RecordingDevice::Current().notifications.size(), 1u);
    EXPECT_EQ(RecordingDevice::Current().notifications.begin()->second.delay, std::chrono::seconds(5));
    EXPECT_EQ(RecordingDevice::Current().notifications.begin()->second.ticker, "[K9WZ] Test Ticker Title");
    // A count of enabled lights out of all, then one bracketed line for each light listed; having
    // no lights also matches.
    EXPECT_THAT(Menu().GetLightsInScene(), testing::MatchesRegex("[0-9]+/[0-9]+ enabled\n(\\[.*\n)*"));
    EXPECT_THROW(Menu().CrashGame(), std::runtime_error);
    SaveManager::Instance()->SetString("Dust", "done");
    Menu().OnResetAllFTUE();
    EXPECT_FALSE(SaveManager::Instance()->HasKey("Dust"));
    // These three calls have no result to compare; they are required to finish without throwing.
    Menu().OnHideHUDToggle();
    Menu().SleepCharacters();
    Menu().ResetStoryCooldown();
}

TEST_F(DebugMenuTest, TheTutorialCheatsSkipAStepAndFinishTheTutorialAndTheLabelSaysWhichRuns) {
    // A new player's room begins with the dust's lesson, of one step: skipping it ends the lesson, done.
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    ASSERT_TRUE(tutorials->IsInTutorial());
    // The label counts steps from 1.
    EXPECT_EQ(DebugTutoButton::Text(), "TUTO: Dust, STEP: 1");
    Menu().SkipStep();
    Do("wait 1");
    EXPECT_TRUE(SaveManager::Instance()->GetBool("Dust"));

    // The shop's lesson has several: finishing it ends them all, and saves it as done.
    tutorials->StartTutorial(TutorialId::DecoPurchaseSequence, {});
    Do("wait 1");
    ASSERT_TRUE(tutorials->IsInTutorial());
    EXPECT_EQ(DebugTutoButton::Text(), "TUTO: DecoPurchaseSequence, STEP: 1");
    Menu().FinishTutorials();
    Do("wait 1");
    EXPECT_TRUE(SaveManager::Instance()->GetBool("DecoPurchaseSequence"));
    tutorials->ResetTutorialState();
    EXPECT_EQ(DebugTutoButton::Text(), "NOT IN TUTORIAL");
}

TEST_F(DebugMenuTest, TheCurrencyCheckFindsTheSymbolByCharacterAndGivesTheDragons) {
    EXPECT_EQ(DebugMenu::CurrencyIndex("$"), 1);
    // In UTF-8 this sign takes three bytes and the dollar one, so counting bytes would push the
    // signs behind it too far along.
    EXPECT_EQ(DebugMenu::CurrencyIndex("€"), 2);
    EXPECT_EQ(DebugMenu::CurrencyIndex("¥"), 5);
    EXPECT_EQ(DebugMenu::CurrencyIndex("₽"), 12);
    // Text that is not among the symbols gives -1, not an index.
    EXPECT_EQ(DebugMenu::CurrencyIndex("Kr"), -1);
    Menu().ShowCurrencies();
    Do("wait 1");
    const Json ui = Do("ui");
    EXPECT_THAT(ui.Dump(), testing::HasSubstr("index of current currency: 1"));
}

TEST_F(DebugMenuTest, ResettingThePlayerEndsTheProcessASecondAfterTheMenuCloses) {
    bool ended = false;
    // Replaces the real exit, which would take the test run down with it.
    DebugMenu::endProcess = [&] { ended = true; };
    Menu().Show(true);
    Menu().ResetPlayerData();
    // With the menu open time stands still, so the second before the exit has not begun. After
    // closing, 0.9 seconds are too few and 1.1 are enough.
    Do("wait 2");
    EXPECT_FALSE(ended);
    Menu().Show(false);
    Do("wait 0.9");
    EXPECT_FALSE(ended);
    Do("wait 0.2");
    EXPECT_TRUE(ended);
    // The hook is static and refers to a local variable, so it must be cleared before the test
    // returns.
    DebugMenu::endProcess = nullptr;
    game->Quit();
    game.reset();
}

TEST_F(DebugMenuTest, TheTextKeyPrefixFlipsAndEndsTheProcessOnceTheMenuCloses) {
    bool ended = false;
    DebugMenu::endProcess = [&] { ended = true; };
    auto& files = QuillaryLocalizationManager::Instance()->FilesManager();
    const bool before = files.PrefixLocalizedString();
    Menu().Show(true);
    Menu().OnLocalizationPrefixToggle();
    // Compared with the value found at the start, so the test doesn't depend on which way the
    // setting stood.
    EXPECT_EQ(files.PrefixLocalizedString(), !before);
    Menu().Show(false);
    Do("wait 1.1");
    EXPECT_TRUE(ended);
    DebugMenu::endProcess = nullptr;
    game->Quit();
    game.reset();
}

TEST_F(DebugMenuTest, WinSetsTheScoreAndWinsTheLevel) {
    Do("level 1");
    Menu().Show(true);
    Do("shot " + (folder.Path() / "level-menu.png").string());
    Menu().WinLevel();
    // The menu has to close itself, as the win could not play out while time is stopped.
    EXPECT_FALSE(Menu().IsShown());
    EXPECT_EQ(ScoreSystem::Instance()->Score(), 999999);
    Do("until state GameStateWin");
}

TEST_F(DebugMenuTest, ATappedTileIsLeftReplacedOrDestroyedAsTheTileDropdownSays) {
    Do("level 1");
    Do("until stable");
    const auto tileOnBoard = [] {
        for (const Ref<NormalTile>& tile : FindComponents<NormalTile>())
            if (tile->BoardPiece() && tile->Class().Name() == "NormalTile") return tile;
        return Ref<NormalTile>();
    };
    // "Don't modify tiles": the tap changes nothing.
    Menu().SetTileType(0);
    Ref<NormalTile> tapped = tileOnBoard();
    ASSERT_TRUE(tapped);
    // The cell outlives the tiles on it, so it is the fixed point for seeing what replaced them.
    const Ref<Match3BoardPiece> cell = tapped->BoardPiece();
    tapped->RaiseEventTileTap();
    Do("wait 0.1");
    EXPECT_EQ(cell->Tile(), tapped);

    // A bomb with no colour chosen takes one of the level's colours, on the same cell, which holds it.
    Menu().SetTileType(2);
    Menu().SetTileColor(0);
    tapped->RaiseEventTileTap();
    Do("wait 0.1");
    // The tapped tile itself is destroyed; the bomb is a new object in its cell.
    EXPECT_FALSE(tapped);
    ASSERT_TRUE(cell->Tile());
    EXPECT_EQ(cell->Tile()->Class().Name(), "BombTile");
    EXPECT_EQ(cell->Tile()->BoardPiece(), cell);
    EXPECT_NE(dynamic_cast<Match3Tile&>(*cell->Tile()).TileColor(), TileColorType::None);

    // "Destroy Tile": gone, with nothing in its place until the board refills.
    Menu().SetTileType(8);
    const Ref<NormalTile> bomb = cell->Tile();
    bomb->RaiseEventTileTap();
    Do("wait 0.1");
    // By now the cell may be empty or already refilled, so it is only required not to hold the
    // bomb.
    EXPECT_NE(cell->Tile(), bomb);
}

TEST_F(DebugMenuTest, LoseEndsTheLevel) {
    Do("level 1");
    Menu().LoseLevel();
    EXPECT_EQ(ScoreSystem::Instance()->Score(), -50000);
    // Losing leads first to the state that makes an offer.
    Do("until state GameStateLoseOffer");
}

}  // namespace
