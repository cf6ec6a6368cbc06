/*
 * Plays tiny levels through their panels, from the objective to the win, the loss or the quit, and
 * checks what the player pays, gains and sees. A level is built as texts, handed to the game
 * manager, opened up to its objective panel and then started, and tests may step in between those
 * stages. Progress is read from the name of the game's current state, so a test waits for a state
 * before it looks at that state's panel. Purse, stock and level live in singletons that the tests
 * set directly.
 */
#include "board/goals/FlyToObjectiveBehavior.h"
#include "board/goals/LoseTimer.h"
#include "board/input/TileSwitchInput.h"
#include "board/moves/BoardShuffleController.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/assets/Paths.h"
#include "engine/io/File.h"
#include "engine/widgets/Label.h"
#include "game/GameTest.h"
#include "level/Boosters.h"
#include "level/CurrentLevel.h"
#include "level/avatar/AvatarAnimations.h"
#include "level/flow/GameFSM.h"
#include "level/panels/GameQuitPopup.h"
#include "playtest/Sight.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"
#include "support/board/BoardRig.h"
#include "ui/components/UnlockObject.h"
#include "ui/popups/TooltipPopup.h"

using testing::UnorderedElementsAre;

namespace {

using LevelPanelsKind = Boosters::Kind;

/// Every booster is unlocked by then.
constexpr int seasonedLevel = 20;
/// Too small ever to have a move.
const BoardRows deadBoard{"R G", "B Y"};
// Five by five in four colours with no three alike in line, so nothing matches at the start. Moves
// exist: swapping the G that opens the second row with the R beside it makes the first column
// begin R R R.
const BoardRows openBoard{"R G B Y R", "G R Y B G", "R B G Y B", "Y G B R Y", "B Y R G R"};

class LevelPanelsTest : public GameTest {
protected:
    // The Play button may be visible while the scene still loads, hence the second wait. Tests
    // that need a new player lower the level again before they open theirs.
    void SetUp() override {
        Start();
        Do("until visible Play");
        game->WaitUntil([] { return !GameContext::Instance()->IsLoadingScene(); }, "the title");
        Player().SetLevel(seasonedLevel);
        SkipTutorials();
    }

    static GameManager& Player() { return *GameManager::Instance(); }
    static const std::string& State() { return GameFSM::Instance()->fsm->StateStr(); }
    // The path must name an object that exists and carries a Label, so wait for its panel first.
    static std::string TextOf(std::string_view path) { return SceneObject::Find(path)->GetComponent<Label>()->Text(); }
    // Asks what can be seen, unlike SceneObject::Find, which asks whether the object exists.
    static bool Shows(std::string_view path) { return !Sight::FindVisible(path).empty(); }
    static int CountTiles(TileSpawnType kind) { return Match3BoardRenderer::Instance()->NumSpawnedTiles(kind); }
    static Ref<NormalTile> CornerTile() { return CurrentLevel::Logic().Board().At({0, 0}).Tile(); }

    // By default the goal of 500 reds is far out of reach, so a test decides for itself how the
    // level ends. The 100 coins are the fixed part of the sum a win pays.
    static LevelTexts Level(const BoardRows& rows, std::string win = "Red(500)", std::string lose = "Moves(9)") {
        BoardSetup setup;
        setup.win = std::move(win);
        setup.lose = std::move(lose);
        setup.maxColors = 4;
        setup.refills = true;
        LevelTexts texts = BoardRig::MakeLevel(rows, setup);
        texts.avatar = "Odrey";
        texts.rewards = "Coins(100)";
        return texts;
    }

    // Returns without waiting, which lets a test follow a level that is refused and has no
    // objective panel.
    static void Load(LevelTexts texts) {
        Player().SetCurrentLevelData(std::make_shared<LevelData>(std::move(texts)));
        Player().LoadGameScene();
    }

    // Stops at the objective panel, where boosters can still be chosen and nothing has been paid
    // for.
    void Open(LevelTexts texts) {
        Load(std::move(texts));
        game->WaitUntil([] { return !GameContext::Instance()->IsLoadingScene(); }, "the level");
        Do("until visible ObjectivePanel/Panel/Play");
    }

    void PressPlay() {
        Do("tap ObjectivePanel/Panel/Play");
        WaitFor("GameStateRunning");
    }

    void Play(LevelTexts texts) {
        Open(std::move(texts));
        PressPlay();
    }

    // The name must match in full, so "GameStateLose" is not met by "GameStateLoseOffer". The
    // extra half second gives the state's panel time to come in.
    void WaitFor(std::string_view state) {
        game->WaitUntil([&] { return State() == state; }, state);
        Do("wait 0.5");
    }

    // Spends a last move instead of setting the count to zero, so the limit runs out through
    // NewMove. No tile is touched.
    void RunOutOfMoves() {
        CurrentLevel::MoveLimit()->SetRemainingMoves(1);
        CurrentLevel::MoveLimit()->NewMove();
    }

    // The shuffler switches itself off when it finds no way to make a move, and that is the sign
    // to wait for.
    void WaitForLastReshuffle() {
        game->WaitUntil([] { return !BoardShuffleController::Instance()->IsEnabled(); }, "the shuffler to give up");
    }

    /// With 7 moves left, which the tally pays for.
    void WinADeadBoardWithTwoStars() {
        Play(Level(deadBoard, "Red(1)", "Moves(7)"));
        Player().Rooms().totalStars = 2;
        WaitForLastReshuffle();
        // Shuffling may have moved the tiles, so the red one is found by its colour. Destroying it
        // directly meets the goal of one red and uses none of the 7 moves.
        for (const Ref<NormalTile>& tile : CurrentLevel::Logic().Board().Tiles()) {
            if (tile->TileColor() == TileColorType::Red) tile->Destroy();
        }
        WaitFor("GameStateWin");
    }

    // The first tap takes up the hammer and the second aims it, with the tile's world position
    // turned into a screen point. The blow lands later, so the tile is still whole on return.
    void HammerCornerTile() {
        Do("tap Hammer");
        game->Tap(CurrentLevel::Logic().gameCamera->WorldToScreen(CornerTile()->WorldPosition()));
    }
};

TEST_F(LevelPanelsTest, ChosenBoostersTakeTheOtherColoursAndArePaidForWhenPlaced) {
    LevelTexts texts = Level(openBoard);
    texts.powerupsMatchGoal = "FALSE";
    Open(texts);
    const PowerupSelection& chosen = CurrentLevel::Boosters();
    const auto inPlay = Match3BoardRenderer::ColorsInPlay();
    // With matching to the goal switched off, the three coloured boosters share the colours after
    // the first in play. Which booster gets which is left open.
    EXPECT_THAT((std::array{chosen.powerDirectionalColor1, chosen.powerDirectionalColor2, chosen.powerBombColor}),
                UnorderedElementsAre(inPlay[1], inPlay[2], inPlay[3]));

    const int stock = Player().GetNumPowerups(LevelPanelsKind::Directional);
    // Booster2 is chosen once; Booster3 is chosen and then put back by its second tap. The stock
    // must not change before Play.
    for (const char* tap : {"tap Booster2/Socket", "tap Booster3/Socket", "tap Booster3/Socket"}) Do(tap);
    EXPECT_EQ(Player().GetNumPowerups(LevelPanelsKind::Directional), stock);

    PressPlay();
    // One directional booster is paid for and places two tiles, one for rows and one for columns.
    EXPECT_EQ(Player().GetNumPowerups(LevelPanelsKind::Directional), stock - 1);
    EXPECT_EQ(CountTiles(TileSpawnType::RowDestroyTile), 1);
    EXPECT_EQ(CountTiles(TileSpawnType::ColumnDestroyTile), 1);
    EXPECT_EQ(CountTiles(TileSpawnType::BombTile), 0);
}

TEST_F(LevelPanelsTest, ANewPlayerSeesLocksAndNoHammerAndAlwaysGetsTheFirstOffer) {
    Player().SetLevel(1);
    Open(Level(openBoard));
    Do("tap Booster1/Lock");
    EXPECT_EQ(TextOf("Bubble/Message"),
              fmt::format("Unlocks at level {}", Boosters::UnlockLevel(LevelPanelsKind::ColorBomb)));
    Do("back");
    PressPlay();
    EXPECT_FALSE(SceneObject::Find("Hammer"));

    const int crystals = Player().HardCurrency();
    // A new player pays the first price both times, where a seasoned one would pay the next price
    // on the second loss.
    for (int loss = 0; loss < 2; ++loss) {
        RunOutOfMoves();
        WaitFor("GameStateLoseOffer");
        Do("tap Buy");
        WaitFor("GameStateRunning");
    }
    EXPECT_EQ(Player().HardCurrency(), crystals - 2 * Player().OutOfMovesPriceList().front().hardCurrencyPrice);
}

TEST_F(LevelPanelsTest, ATapBesideATooltipClosesItAndStillPressesWhatItWasAimedAt) {
    Player().SetLevel(1);
    Open(Level(openBoard));
    Do("tap Booster1/Lock");
    Do("wait 0.5");
    // A tap on the tooltip itself closes it too, and must not reach the panel beneath or start the
    // level.
    Do("tap Bubble");
    Do("wait 0.5");
    EXPECT_FALSE(SceneObject::Find("Bubble"));
    EXPECT_EQ(State(), "GameStateShowObjective");

    Do("tap Booster1/Lock");
    Do("wait 0.5");
    // This one tap has to close the first tooltip and open the second, so exactly one is left.
    Do("tap Booster2/Lock");
    Do("wait 0.5");
    EXPECT_EQ(FindComponents<TooltipPopup>().size(), 1u) << "the second lock's tooltip took the first one's place";
    PressPlay();
    EXPECT_TRUE(FindComponents<TooltipPopup>().empty());
}

TEST_F(LevelPanelsTest, APackIsSoldOnlyForItsFullPrice) {
    while (Player().HasPowerups(LevelPanelsKind::Hammer)) Player().UsePowerups(LevelPanelsKind::Hammer);
    Play(Level(openBoard));
    const int price = ConfigManager::General().GetInt("POWERUP_PRICE_1");

    // One crystal short: the purchase is refused with a message, which Ok dismisses, and no hammer
    // is gained.
    Player().SetHardCurrency(price - 1);
    Do("tap Hammer");
    EXPECT_FALSE(TileSwitchInput::Instance()->IsEnabled());
    Do("tap Buy");
    Do("tap Ok");
    EXPECT_FALSE(Player().HasPowerups(LevelPanelsKind::Hammer));

    // Exactly the price is enough and leaves a purse of zero.
    Player().SetHardCurrency(price);
    Do("tap Hammer");
    Do("tap Buy");
    EXPECT_EQ(Player().HardCurrency(), 0);
    EXPECT_EQ(TextOf("Hammer/Stock/Count"), ConfigManager::General().GetString("POWERUP_NUM_1"));
    EXPECT_TRUE(TileSwitchInput::Instance()->IsEnabled());
}

TEST_F(LevelPanelsTest, AHammerCanBePutBackUntilItHits) {
    Play(Level(openBoard));
    const int stock = Player().GetNumPowerups(LevelPanelsKind::Hammer);
    // Taken up, put back, taken up again, and put back with the back key. That key must stop at
    // the hammer and leave the level running.
    for (const char* command : {"tap Hammer", "tap Hammer", "tap Hammer", "back"}) Do(command);
    EXPECT_EQ(Player().GetNumPowerups(LevelPanelsKind::Hammer), stock);
    EXPECT_EQ(State(), "GameStateRunning");

    const Ref<NormalTile> target = CornerTile();
    HammerCornerTile();
    ASSERT_FALSE(target->IsDestroying());
    // The pause menu opens between the aim and the blow. The blow must still land and be paid for
    // then.
    GameQuitPopup::OnPauseMenuOpen.Raise();
    Do("wait 3");
    // The reference turns false once its tile is destroyed.
    EXPECT_FALSE(target);
    EXPECT_EQ(Player().GetNumPowerups(LevelPanelsKind::Hammer), stock - 1);
    // A hammer blow costs no move.
    EXPECT_EQ(CurrentLevel::MovesLeft(), 9);
}

TEST_F(LevelPanelsTest, OffersRiseInPriceAndArePaidOnceWhateverIsTappedMeanwhile) {
    Player().SetHardCurrency(1000);
    Play(Level(openBoard));
    int numAccepted = 0;
    Match3BoardGameLogic::OnAcceptOfferEvent.Subscribe(this, [&] { ++numAccepted; });

    const std::vector<OutOfMovesPrices> prices = Player().OutOfMovesPriceList();
    // Runs once more than there are prices, to show that the last one repeats: with three prices
    // the losses are 0 to 3, and the fourth takes index min(3, 2) = 2.
    for (size_t loss = 0; loss <= prices.size(); ++loss) {
        const OutOfMovesPrices& offer = prices[std::min(loss, prices.size() - 1)];
        const int crystals = Player().HardCurrency();
        RunOutOfMoves();
        WaitFor("GameStateLoseOffer");
        SceneObject& panel = *SceneObject::Find("OfferPanel");
        // Sent straight to the panel with no frame between them, as a double tap followed by a
        // refusal. The first answer counts; the others must neither charge again nor undo it.
        for (const char* answer : {"OnContinue", "OnContinue", "OnNo"}) panel.SendMessage(answer);
        WaitFor("GameStateRunning");

        EXPECT_EQ(Player().HardCurrency(), crystals - offer.hardCurrencyPrice);
        // The count had reached zero, so what is left is exactly the bonus.
        EXPECT_EQ(CurrentLevel::MovesLeft(), offer.bonusMoves);
        EXPECT_TRUE(TileSwitchInput::Instance()->IsEnabled());
    }
    EXPECT_EQ(numAccepted, std::ssize(prices) + 1);
    // Colour bombs stand on the board although none left the player's stock, so they came with the
    // offers.
    EXPECT_EQ(Player().GetNumPowerups(LevelPanelsKind::ColorBomb), Boosters::StartingStock(LevelPanelsKind::ColorBomb));
    EXPECT_GT(CountTiles(TileSpawnType::ColorBombTile), 0);
}

TEST_F(LevelPanelsTest, ALossNeedsNoCharacterAndStandsWithoutCrystals) {
    Player().SetHardCurrency(0);
    Open(Level(openBoard));
    // Taken away before play begins, so the whole loss has to run without the avatar.
    AvatarAnimations::Instance()->Object().Destroy();
    PressPlay();
    RunOutOfMoves();
    WaitFor("GameStateLoseOffer");

    // Buying without crystals brings up a message, and its Ok settles the loss instead of
    // returning to the offer.
    Do("tap Buy");
    Do("tap Ok");
    EXPECT_EQ(State(), "GameStateLose");
    EXPECT_EQ(SaveManager::Instance()->GetInt("loseStreak"), 1);
    EXPECT_TRUE(SaveManager::Instance()->GetBool("hasFailedLastLevelPlayed"));
}

TEST_F(LevelPanelsTest, ATimerRunsOnUnderThePausePanelAndEndsWithoutAnOffer) {
    Play(Level(openBoard, "Red(500)", "Timer(3)"));
    // In a timed level the moves label shows the seconds left.
    EXPECT_EQ(TextOf("MovesLeft"), "3");
    // Neither a hammer on its way nor the pause panel may hold up the three seconds.
    HammerCornerTile();
    Do("tap Pause");
    WaitFor("GameStateLose");
    EXPECT_EQ(TextOf("Cause/Limit"), "Time");
    EXPECT_FALSE(SceneObject::Find("PausePanel"));
}

TEST_F(LevelPanelsTest, ADeadBoardLeadsToTheOfferWhichBringsTheShufflerBack) {
    Play(Level(deadBoard));
    WaitFor("GameStateLoseOffer");

    // Counting starts after the first offer, so the three tries belong to the shuffler's second
    // round alone.
    int numReshuffles = 0;
    BoardShuffleController::OnBoardShuffleRequired.Subscribe(this, [&] { ++numReshuffles; });
    Do("tap Buy");
    WaitFor("GameStateRunning");
    WaitFor("GameStateLoseOffer");
    EXPECT_EQ(numReshuffles, 3);
}

TEST_F(LevelPanelsTest, AWinOnADeadBoardStandsAndPaysWhatTheTallyShowed) {
    WinADeadBoardWithTwoStars();

    const ConfigData& incomes = ConfigManager::OtherIncomes();
    // The level's 100 coins, the square root of the 7 moves left (about 2.6457) times the move
    // bonus, cut to a whole number, and 2 stars. With bonuses of 10 and 5 that would be 100 + 26 +
    // 10 = 136.
    const int total =
        100 + TruncateToInt(2.6457f * incomes.GetFloat("EXTRA_MOVE_BONUS")) + 2 * incomes.GetInt("STAR_BONUS");
    EXPECT_EQ(TextOf("Coins/Body/Amount"), std::to_string(total));
    EXPECT_EQ(TextOf("TotalCoins"), fmt::format("<sprite index=2>{}", total));
    EXPECT_EQ(Player().GroundCoins(), total);
    EXPECT_THAT(Player().GroundCrystals(), testing::AllOf(testing::Ge(7), testing::Le(14)));
    EXPECT_EQ(Player().Level(), seasonedLevel + 1);

    Do("tap WinPanel/Panel/Ok");
    Do("until scene RoomMenu");
}

// The trials and the events have their own title layout and pay a key where new items would be listed.
TEST_F(LevelPanelsTest, TheTrialsAndTheEventsShowTheirOwnTitleAndAKeyInPlaceOfNewItems) {
    using Context = GameManager::LevelContext;
    struct Case {
        Context context;
        // Decides which of the two title objects must show on both panels; the other must stay
        // hidden.
        bool eventLayout;
        const char* keyPicture;
    };
    // Both cases run in one game, so each ends back in the castle, from where the next level is
    // opened.
    for (const Case& c :
         {Case{Context::EndOfContent, false, "eoc_key"}, Case{Context::Event, true, "Tex_ui_PageLargeIcon"}}) {
        SCOPED_TRACE(EnumName(c.context));
        Player().SetCurrentLevelContext(c.context);
        Open(Level(deadBoard, "Red(1)", "Moves(7)"));
        // Read once before play, so the objective and the win panel are held to the same name.
        const std::string name = Player().GetLevelName();
        EXPECT_EQ(Shows("ObjectivePanel/Panel/EventRibbon"), c.eventLayout);
        EXPECT_EQ(Shows("ObjectivePanel/Panel/Ribbon"), !c.eventLayout);
        EXPECT_EQ(
            TextOf(c.eventLayout ? "ObjectivePanel/Panel/EventRibbon/Title" : "ObjectivePanel/Panel/Ribbon/Title"),
            name);

        PressPlay();
        WaitForLastReshuffle();
        for (const Ref<NormalTile>& tile : CurrentLevel::Logic().Board().Tiles()) {
            if (tile->TileColor() == TileColorType::Red) tile->Destroy();
        }
        WaitFor("GameStateWin");
        Do("until visible WinPanel/Panel/Ok");
        EXPECT_EQ(Shows("WinPanel/Panel/EventName"), c.eventLayout);
        EXPECT_EQ(Shows("WinPanel/Panel/LevelName"), !c.eventLayout);
        EXPECT_EQ(TextOf(c.eventLayout ? "WinPanel/Panel/EventName/Text" : "WinPanel/Panel/LevelName"), name);
        ASSERT_TRUE(Shows("WinPanel/Panel/Unlocks"));
        const Ref<SceneObject> unlocks = SceneObject::Find("WinPanel/Panel/Unlocks");
        // The key is the single entry, told by its picture and an empty title.
        ASSERT_EQ(unlocks->ChildCount(), 1);
        const Ref<UnlockObject> entry = unlocks->Children().front()->GetComponent<UnlockObject>();
        EXPECT_EQ(entry->title->Text(), "");
        EXPECT_EQ(entry->icon->GetSprite()->Name(), c.keyPicture);
        EXPECT_EQ(Player().Level(), seasonedLevel) << "only a normal level moves the player on";

        Do("tap WinPanel/Panel/Ok");
        Do("until scene RoomMenu");
    }
}

TEST_F(LevelPanelsTest, BonusesBeyondAnyPurseAreTalliedAtTheLargestNumberAndNotBelowZero) {
    // The player's own tables replace the shipped ones, and are read again as the level loads.
    const std::string huge = std::to_string(std::numeric_limits<int>::max());
    const std::string incomes =
        Json::Object({{"otherIncomes", Json::Array({
                                           Json::Object({{"id", "EXTRA_MOVE_BONUS"}, {"value", huge}}),
                                           Json::Object({{"id", "STAR_BONUS"}, {"value", huge}}),
                                           Json::Object({{"id", "COMBO_BONUS"}, {"value", huge}}),
                                       })}})
            .Dump();
    // Written before the level is loaded; a table placed there later would miss that reading.
    std::filesystem::create_directories(Paths::Persistent() / "data");
    File::Write(Paths::Persistent() / "data/otherIncomes.json", incomes);
    WinADeadBoardWithTwoStars();
    EXPECT_EQ(TextOf("Coins/Body/Amount"), huge);
    EXPECT_EQ(TextOf("TotalCoins"), "<sprite index=2>" + huge);
}

TEST_F(LevelPanelsTest, TheWaitOnADeadBoardEndsWithAQuit) {
    Play(Level(deadBoard));
    WaitForLastReshuffle();
    Do("back");
    // As if the castle were slow to load.
    GameContext::Instance()->StopAllRoutines();
    Do("wait 4");
    // A dead board would otherwise lead to the offer. Four seconds later the quit must still
    // stand, counted as one abandoned level.
    EXPECT_EQ(State(), "GameStateQuit");
    EXPECT_EQ(SaveManager::Instance()->GetInt("numLevelsAbandoned"), 1);
}

TEST_F(LevelPanelsTest, ARefusedLevelLeadsBackToTheCastleAndCostsNothing) {
    // The goal's count is not a number, so the level cannot be built. Load is used because Open
    // would wait for a panel that does not come.
    Load(Level(openBoard, "Red(many)"));
    Do("until scene RoomMenu");
    game->WaitUntil([] { return !GameContext::Instance()->IsLoadingScene(); }, "the castle");
    EXPECT_EQ(SaveManager::Instance()->GetInt("numLevelsAbandoned"), 0);
    EXPECT_EQ(Player().Level(), seasonedLevel);

    // The refusal itself is an error, and the hints left without a board the only other one.
    game->Quit();
    // Counted after Quit, so errors raised while the game closes are among the two.
    EXPECT_EQ(game->ErrorCount(), 2);
    game.reset();
}

TEST_F(LevelPanelsTest, AFlightTakesItsTimeFromTheDistance) {
    bool hasArrived = false;
    const auto flight = FlyToObjectiveBehavior::CreateNewInstance(
        "Flyer", nullptr, Vec3(0), {3, 4, 0}, [&] { hasArrived = true; }, true);
    // From the origin to (3, 4, 0) is a distance of 5, which takes half a second.
    EXPECT_FLOAT_EQ(flight->StartFlyToObjective(), 0.5f);
    // Just past the flight's end, when it must have called back and removed itself.
    Do("wait 0.6");
    EXPECT_TRUE(hasArrived);
    EXPECT_FALSE(flight);
}

}  // namespace
