#include "board/boosters/IcePick.h"
#include "board/input/TileSwitchInput.h"
#include "board/moves/PossibleMatchesController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "data/ConfigManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/RoomTest.h"
#include "level/CurrentLevel.h"
#include "localisation/Localization.h"
#include "playtest/LevelSight.h"
#include "save/SaveManager.h"
#include "tutorials/TutorialManager.h"

namespace {

constexpr char bubble[] = "TutorialMessagePopup(Clone)/Bubble/Body/Message";
constexpr char arrow[] = "Movetile_Indicator(Clone)";

/// A new player, taught by the tutorials as the game ships them, who answers them only by touches.
class TutorialsTest : public RoomTest {
protected:
    void SetUp() override { Start({.data = saveFolder.Path()}); }

    /// From the title, through the dust and the star's popup, to the first lesson of the shop.
    void ReachTheShopLesson() {
        Tap("Play");
        WaitForRoom();
        Do(fmt::format("until visible {}", bubble));
        EXPECT_EQ(TextOf(bubble), Text("TUTO_DUST_WIPE"));
        Do("wipe");
        EXPECT_TRUE(Completed(TutorialId::Dust));
        Tap("StarMenuPopup(Clone)/Panel/Ok");
        Do(fmt::format("until visible {}", bubble));
        EXPECT_EQ(TextOf(bubble), Text("TUTO_PURCHASE_SHOP"));
    }

    void BuyTheFirstStool() {
        Tap("ShopButton");
        Tap("Rooms/ENV_GS_Scene");
        Tap("Items/ITEM_GS_CollOak_Stool");
        // The camera flies to the view from above, and the editor's buttons with it.
        Do("wait 4");
        Tap("Buttons/Confirm");
        WaitForMeter();
    }

    static std::string Text(std::string_view key) { return Localization::GetString(key); }
    static bool Completed(TutorialId id) { return SaveManager::Instance()->GetBool(EnumName(id)); }
    static bool IsRunning(TutorialId id) {
        const Ref<Tutorial> current = TutorialManager::Instance()->GetCurrentTutorial();
        return current && current->Id() == id && current->Object().IsActive();
    }
    /// Whether a finger on it would do anything.
    static bool Answers(std::string_view button) {
        return CanvasGroup::AllowsInteraction(*SceneObject::Find(button)) &&
               CanvasGroup::AlphaOf(*SceneObject::Find(button)) > 0.9f;
    }
    static int MovesLeft() { return CurrentLevel::MovesLeft(); }
};

TEST_F(TutorialsTest, ANewPlayerIsLedThroughTheShopToAPlacedItemAndThenThroughTheFirstSwap) {
    ReachTheShopLesson();
    EXPECT_FALSE(Answers("PlayButton"));
    EXPECT_FALSE(Answers("DoorsButton"));
    EXPECT_TRUE(Answers("ShopButton"));
    BuyTheFirstStool();
    EXPECT_TRUE(Completed(TutorialId::DecoPurchaseSequence));
    EXPECT_TRUE(Completed(TutorialId::ConfirmPurchase));
    EXPECT_THAT(Do("player")["placed"].Dump(), testing::HasSubstr("ITEM_GS_CollOak_Stool"));

    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_LAUNCH_LEVEL"));
    Tap("PlayButton");
    Do("until visible ObjectivePanel/Panel/Play");
    Do("wait 1");
    Tap("ObjectivePanel/Panel/Play");
    Do("until state GameStateRunning");
    Do("until stable");

    // The arrow lies on the ruby of the third row, which is all that the board lets be swapped.
    ASSERT_TRUE(SceneObject::Find(arrow));
    EXPECT_EQ(SceneObject::Find(arrow)->Parent()->GetComponent<Match3BoardPiece>()->BoardPosition(),
              (BoardCoord{2, 3}));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_GEM_MATCH"));
    for (const char* other : {"swap 3 3 3 4", "swap 2 3 2 4", "swap 3 1 3 2"}) {
        Do(other);
        Do("until stable");
    }
    EXPECT_EQ(MovesLeft(), 15);
    Do("wait 12");
    EXPECT_FALSE(PossibleMatchesController::Instance()->MatchHintVisible()) << "a hint shows during the lesson";

    // The ruby's neighbour may be brought up to it just as well; the lesson ends once the board is still.
    Do("swap 3 3 2 3");
    EXPECT_TRUE(IsRunning(TutorialId::DoGemMatch));
    Do("until stable");
    Do("wait 1");
    EXPECT_EQ(MovesLeft(), 14);
    EXPECT_TRUE(Completed(TutorialId::DoGemMatch));
    EXPECT_FALSE(TutorialManager::Instance()->IsInTutorial());
    EXPECT_FALSE(SceneObject::Find(arrow));
    EXPECT_FALSE(Shows(bubble));

    Do("level 1");
    Do("until stable");
    EXPECT_FALSE(SceneObject::Find(arrow)) << "a lesson that is done is shown again";
    EXPECT_FALSE(TileSwitchInput::Instance()->InputFilter);
}

TEST_F(TutorialsTest, ALessonLeftByAQuitStartsAgainAtItsFirstStepAndItsEndRestoresTheButtons) {
    ReachTheShopLesson();
    Tap("ShopButton");
    EXPECT_EQ(TextOf(bubble), Text("TUTO_PURCHASE_ROOM"));

    game->Restart();
    Tap("Play");
    WaitForRoom();
    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_PURCHASE_SHOP"));
    EXPECT_TRUE(IsRunning(TutorialId::DecoPurchaseSequence));
    EXPECT_FALSE(Answers("PlayButton"));
    EXPECT_FALSE(Answers("DoorsButton"));
    Do("tap PlayButton");
    Do("wait 2");
    EXPECT_TRUE(GameManager::IsInCastle()) << "a dimmed button took the player away";

    BuyTheFirstStool();
    // The chained lesson plays the shopkeeper's line, with every button as it was.
    EXPECT_TRUE(IsRunning(TutorialId::DecoDialogues));
    EXPECT_TRUE(Answers("DoorsButton"));
    EXPECT_TRUE(Answers("PlayButton"));
    game->WaitUntil([] { return IsRunning(TutorialId::LaunchPuzzleLevel); }, "the lesson of the Play button");
    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_LAUNCH_LEVEL"));
}

TEST_F(TutorialsTest, LeavingALevelInTheHammerLessonLeavesTheHammerAndSwapsWorkingInTheNext) {
    Do("until visible Play");
    Do("level 4");
    game->WaitUntil([] { return IsRunning(TutorialId::PurchaseHammer); }, "the hammer's lesson");
    Do("until visible Tools/Hammer");
    Do("tap Tools/Hammer");
    Do("wait 1");
    ASSERT_TRUE(IcePick::InputFilter());
    EXPECT_TRUE(SceneObject::Find(arrow));

    Do("tap Tools/Pause");
    Do("until visible PausePanel/Panel/Exit");
    Do("wait 1");
    Do("tap PausePanel/Panel/Exit");
    Do("until scene RoomMenu");
    EXPECT_FALSE(Completed(TutorialId::PurchaseHammer));
    EXPECT_FALSE(IcePick::InputFilter());

    Do("level 9");
    Do("until stable");
    EXPECT_FALSE(TileSwitchInput::Instance()->InputFilter);
    EXPECT_TRUE(TileSwitchInput::Instance()->IsEnabled());
    const int hammers = GameManager::Instance()->GetNumPowerups(GameConstants::Powerups::Hammer);
    Do("tap Tools/Hammer");
    Do("wait 1");
    const Vec2 cell = LevelSight::PointOf({4, 4});
    Do(fmt::format("tap {} {}", cell.x, cell.y));
    Do("wait 2");
    Do("until stable");
    EXPECT_EQ(GameManager::Instance()->GetNumPowerups(GameConstants::Powerups::Hammer), hammers - 1);
    const int moves = MovesLeft();
    Do("bot greedy");
    EXPECT_LT(MovesLeft(), moves);
}

TEST_F(TutorialsTest, ABoosterIsIntroducedOnTheLevelThatUnlocksIt) {
    Do("until visible Play");
    Player().DustRoom();
    SkipTutorials();
    SaveManager::Instance()->SetBool(EnumName(TutorialId::BuyColorBombPart2), false);
    Player().SetLevel(ConfigManager::General().GetInt("POWERUP_UNLOCK_2"));
    Do("tap Play");
    WaitForRoom();
    // A returning player is told what is new first.
    if (Shows("ChangelogPopup(Clone)")) Tap("ChangelogPopup(Clone)/Panel/Answers/Ok");
    Tap("PlayButton");
    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_BOOSTER_COLOR_BOMB"));
    EXPECT_TRUE(IsRunning(TutorialId::BuyColorBombPart2));
    Tap("ObjectivePanel/Panel/Boosters/Booster1/Socket");
    EXPECT_TRUE(Completed(TutorialId::BuyColorBombPart2));
    EXPECT_FALSE(Shows(bubble));
}

}  // namespace
