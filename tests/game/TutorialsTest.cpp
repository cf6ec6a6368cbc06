/*
 * Plays the game as a new player would, by taps, drags and text commands, and checks that the
 * tutorials start, point at the right thing, let go of the controls and stay finished. One group
 * of tests drives the screens; another reads the tutorial configuration and the source tree, so
 * that feature folders, level numbers and lessons are held against each other. The lesson flags in
 * the save are the state they share: a set flag means the lesson is done, and a test clears or
 * sets flags to choose which lesson may still start. Positions are compared in screen points,
 * where y grows upwards, while board cells are counted from zero as row and column, with rows
 * growing downwards.
 */
#include "board/boosters/IcePick.h"
#include "board/input/TileSwitchInput.h"
#include "board/moves/PossibleMatchesController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "data/ConfigManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"
#include "game/RoomTest.h"
#include "level/CurrentLevel.h"
#include "localisation/Localization.h"
#include "playtest/LevelSight.h"
#include "playtest/Sight.h"
#include "save/SaveManager.h"
#include "support/Folders.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialTriggerPointsManager.h"

namespace {

// Path of the label alone. The same popup's "Bubble/Body" and "Bubble/Tail" are spelled out where
// their rectangles are measured, so a renamed popup has to be changed there as well.
constexpr char bubble[] = "TutorialMessagePopup(Clone)/Bubble/Body/Message";
constexpr char arrow[] = "Movetile_Indicator(Clone)";

/// A family of level features, by its folder under `src/features/`, and the level on which the player meets it first,
/// alone and with a lesson of its own.
struct FirstMeeting {
    // Written as FeatureFolders builds it, group and family joined by a slash, since the two are
    // compared as plain strings.
    std::string_view family;
    int level;
};

// A new folder under src/features needs a row here, or
// EveryFamilyOfFeaturesHasALessonOnTheFirstLevelThatHasIt fails. A row without a folder fails it
// too, and so does a second row for one family. Levels must not repeat either, here or in
// laterMeetings, because a lesson found on the same level twice counts as taught twice.
constexpr FirstMeeting firstMeetings[] = {
    {"covers/frost", 6},
    {"creatures/drops", 8},
    {"covers/snow", 9},
    {"covers/vines", 11},
    {"covers/stone", 13},
    {"covers/belts", 15},
    {"covers/teleporters", 17},
    {"creatures/trolls", 18},
    {"covers/freezer", 20},
    {"covers/locked", 21},
    {"covers/fire", 23},
    {"covers/clouds", 24},
    {"covers/waves", 26},
    {"creatures/lions", 27},
    {"covers/hearts", 31},
    {"covers/windows", 32},
    {"covers/blizzard", 33},
    {"covers/mist", 34},
    {"covers/counters", 35},
    {"creatures/snowballs", 36},
    {"creatures/walkers", 37},
    {"creatures/wolves", 38},
    {"creatures/trollpairs", 39},
    {"creatures/bees", 40},
    {"creatures/magic", 41},
    {"creatures/baskets", 42},
    {"objects/balloon", 43},
    {"objects/christmas", 44},
    {"objects/sun", 45},
    {"objects/leaves", 47},
    {"objects/bucket", 48},
    {"objects/colour_eater", 49},
    {"covers/crystals", 50},
    {"covers/geysers", 51},
    {"covers/iceblasts", 52},
    {"covers/strings", 53},
    {"objects/ornament_tree", 54},
    {"objects/gift_box", 55},
    {"objects/rose", 56},
    {"objects/rainbow_flower", 57},
    {"objects/sunflower", 58},
    {"objects/fruit_tree", 59},
    {"objects/pusher", 60},
    {"objects/blow_horn", 61},
    {"covers/slotboxes", 62},
    {"covers/statues", 63},
    {"covers/darkness", 64},
    {"objects/star", 65},
    {"objects/fireworks_wheel", 66},
    {"objects/recipe", 67},
    {"objects/ice_cream", 68},
    {"creatures/frimbles", 69},
    {"creatures/carrots", 70},
    {"creatures/grumbolt", 71},
};
/// Kinds of a family's folder that a later level of their own brings: the coal among the drops, the lights beside
/// the glass balls.
constexpr int laterMeetings[] = {14, 46};

// Walks exactly two levels down and gives names such as "covers/frost". Plain files on either
// level are passed over, so only directories count as groups and families.
std::set<std::string> FeatureFolders() {
    std::set<std::string> folders;
    for (const auto& group : std::filesystem::directory_iterator(SourceFolder() / "src" / "features")) {
        if (!group.is_directory()) continue;
        for (const auto& family : std::filesystem::directory_iterator(group.path())) {
            if (family.is_directory()) {
                folders.insert(group.path().filename().string() + "/" + family.path().filename().string());
            }
        }
    }
    return folders;
}

/// The lessons that would start as a new player begins the level.
std::set<TutorialId> LessonsOfLevel(int level) {
    // Joins two tables: a trigger point says when, and the mapping under the same key says which
    // lesson. The level is handed over as text, so level 20 asks with the argument "20". Points
    // without a mapping are skipped, and two points that lead to one lesson give it once, because
    // the result is a set. The save is not asked here, so lessons already done are listed too.
    const TutorialTriggerPointsManager& triggerPoints = *TutorialTriggerPointsManager::Instance();
    std::set<TutorialId> lessons;
    for (const auto& [point, definition] : triggerPoints.Triggers()) {
        const auto mapping = triggerPoints.Mappings().find(point);
        if (mapping != triggerPoints.Mappings().end() &&
            definition.IsTriggered(TriggerHookType::StartMatch3, {std::to_string(level)})) {
            lessons.insert(mapping->second);
        }
    }
    return lessons;
}

/// Each level that a family's lesson starts on.
std::vector<int> MeetingLevels() {
    // The later meetings come first, so the order is 14, 46, 6, 8 and so on. A test that plays
    // these levels in turn therefore does not go through them in ascending order.
    std::vector<int> levels{std::begin(laterMeetings), std::end(laterMeetings)};
    for (const FirstMeeting& meeting : firstMeetings) levels.push_back(meeting.level);
    return levels;
}

Json StepsOf(TutorialId lesson) {
    // The steps are stored as JSON text under a key made from the lesson's name: DoGemMatch is
    // looked up as "Tuto_DoGemMatch".
    return Json::Parse(ConfigManager::TutorialDefinitions().GetString("Tuto_" + std::string(EnumName(lesson))));
}

std::vector<std::string> BubbleTextsOf(TutorialId lesson) {
    // The parsed value gets a name so that it lives as long as the loop over its items; a
    // temporary inside the loop's range expression could be gone before the first step.
    const Json parsed = StepsOf(lesson);
    std::vector<std::string> keys;
    for (const Json& step : parsed.Items()) {
        // Steps without a message are left out, so an index into the result is not the number of a
        // step.
        if (const Json* key = step.Find("popupMessage")) keys.push_back(key->AsString());
    }
    return keys;
}

/// A new player, taught by the tutorials as the game ships them, who answers them only by touches.
class TutorialsTest : public RoomTest {
protected:
    // No lesson is skipped at the start. Tests that want a single lesson call SkipTutorials
    // themselves and then clear the flag of that one.
    void SetUp() override { Start({.data = saveFolder.Path()}); }

    /// From the title, through the dust and the star's popup, to the first lesson of the shop.
    void ReachTheShopLesson() {
        // Needs the title screen and a save in which the dust lesson is still open. It leaves the
        // first shop bubble on the screen with its lesson running, which is where BuyTheFirstStool
        // can take over.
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
        // Expects the room on the screen with a shop button that answers, as ReachTheShopLesson
        // leaves it.
        Tap("ShopButton");
        Tap("Rooms/ENV_GS_Scene");
        Tap("Items/ITEM_GS_CollOak_Stool");
        // The camera flies to the view from above, and the editor's buttons with it.
        Do("wait 4");
        Tap("Buttons/Confirm");
        WaitForMeter();
    }

    /// Level 4 from the title, up to the hammer taken in hand in its lesson.
    void TakeTheHammerInItsLesson() {
        // Goes to the level by command, without the room or the objective panel. On return the
        // hammer is in hand but has struck nothing, so the lesson is still open and its filter and
        // arrow are in place.
        Do("until visible Play");
        Do("level 4");
        game->WaitUntil([] { return IsRunning(TutorialId::PurchaseHammer); }, "the hammer's lesson");
        Do("until visible Tools/Hammer");
        Do("tap Tools/Hammer");
        Do("wait 1");
    }

    static std::string Text(std::string_view key) { return Localization::GetString(key); }
    // Reads the flag that the save keeps under the lesson's name. Tests write the same flag with
    // SetBool to open a lesson again or to close it.
    static bool Completed(TutorialId id) { return SaveManager::Instance()->GetBool(EnumName(id)); }
    static bool IsRunning(TutorialId id) {
        // There may be no current lesson at all, and one whose object is inactive counts as not
        // running, so all three conditions are needed.
        const Ref<Tutorial> current = TutorialManager::Instance()->GetCurrentTutorial();
        return current && current->Id() == id && current->Object().IsActive();
    }
    /// Whether a finger on it would do anything.
    static bool Answers(std::string_view button) {
        // Both halves matter: a button that still takes touches but is drawn dimmed, at an alpha
        // of 0.9 or less, counts as not answering. The button must exist, since the result of Find
        // is dereferenced unchecked.
        return CanvasGroup::AllowsInteraction(*SceneObject::Find(button)) &&
               CanvasGroup::AlphaOf(*SceneObject::Find(button)) > 0.9f;
    }
    static int MovesLeft() { return CurrentLevel::MovesLeft(); }
    static bool Overlap(const Rect& one, const Rect& other) {
        // The comparisons are strict, so rectangles that merely touch do not overlap: one from x 0
        // to 10 and another from x 10 to 15 fail at 10 < 10.
        return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
               other.y < one.y + one.height;
    }
};

TEST_F(TutorialsTest, ANewPlayerIsLedThroughTheShopToAPlacedItemAndThenThroughTheFirstSwap) {
    ReachTheShopLesson();
    // During the shop lesson the other ways out of the room are shut, which leaves the shop as the
    // only one of these three buttons that works.
    EXPECT_FALSE(Answers("PlayButton"));
    EXPECT_FALSE(Answers("DoorsButton"));
    EXPECT_TRUE(Answers("ShopButton"));
    BuyTheFirstStool();
    EXPECT_TRUE(Completed(TutorialId::DecoPurchaseSequence));
    EXPECT_TRUE(Completed(TutorialId::ConfirmPurchase));
    // Searches the printed form of the list, so the check does not depend on how a placed item is
    // laid out in it.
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
    // The arrow is a child of the piece it marks, so its parent tells the cell. Rows count from
    // zero, which makes the third row number 2.
    EXPECT_EQ(SceneObject::Find(arrow)->Parent()->GetComponent<Match3BoardPiece>()->BoardPosition(),
              (BoardCoord{2, 3}));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_GEM_MATCH"));
    // The numbers are row and column of one cell, then of the other. The first swap takes the
    // neighbour at (3,3) away from the ruby, the second moves the ruby at (2,3) sideways, and the
    // third touches neither. The count of 15 afterwards shows that none of them was taken as a
    // move.
    for (const char* other : {"swap 3 3 3 4", "swap 2 3 2 4", "swap 3 1 3 2"}) {
        Do(other);
        Do("until stable");
    }
    EXPECT_EQ(MovesLeft(), 15);
    Do("wait 12");
    EXPECT_FALSE(PossibleMatchesController::Instance()->MatchHintVisible()) << "a hint shows during the lesson";

    // The ruby's neighbour may be brought up to it just as well; the lesson ends once the board is still.
    Do("swap 3 3 2 3");
    // Has to be asked before the wait for a still board, because after that wait the same lesson
    // is expected to be complete.
    EXPECT_TRUE(IsRunning(TutorialId::DoGemMatch));
    Do("until stable");
    Do("wait 1");
    EXPECT_EQ(MovesLeft(), 14);
    EXPECT_TRUE(Completed(TutorialId::DoGemMatch));
    EXPECT_FALSE(TutorialManager::Instance()->IsInTutorial());
    EXPECT_FALSE(SceneObject::Find(arrow));
    EXPECT_FALSE(Shows(bubble));

    // Plays the level again with the lesson's flag set: neither the arrow nor the swap filter may
    // come back, or a finished lesson would go on limiting the board.
    Do("level 1");
    Do("until stable");
    EXPECT_FALSE(SceneObject::Find(arrow)) << "a lesson that is done is shown again";
    EXPECT_FALSE(TileSwitchInput::Instance()->InputFilter);
}

TEST_F(TutorialsTest, ALessonLeftByAQuitStartsAgainAtItsFirstStepAndItsEndRestoresTheButtons) {
    ReachTheShopLesson();
    // Goes one step into the lesson before the restart, so that starting over can be told from
    // carrying on: after it the bubble must speak of the shop again, not of the room.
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
    // A touch on the shut button, followed by time enough to leave, tests the behaviour itself and
    // not just the look that Answers reads.
    Do("tap PlayButton");
    Do("wait 2");
    EXPECT_TRUE(GameManager::IsInCastle()) << "a dimmed button took the player away";

    BuyTheFirstStool();
    // The chained lesson plays the shopkeeper's line, with every button as it was.
    EXPECT_TRUE(IsRunning(TutorialId::DecoDialogues));
    EXPECT_TRUE(Answers("DoorsButton"));
    EXPECT_TRUE(Answers("PlayButton"));
    // The dialogue lesson lies between the purchase and this one, so the test waits for the lesson
    // by name before it reads any bubble.
    game->WaitUntil([] { return IsRunning(TutorialId::LaunchPuzzleLevel); }, "the lesson of the Play button");
    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_LAUNCH_LEVEL"));
}

TEST_F(TutorialsTest, LeavingALevelInTheHammerLessonLeavesTheHammerAndSwapsWorkingInTheNext) {
    TakeTheHammerInItsLesson();
    // The filter is reached through the class and not through a board, so leaving the level does
    // not clear it by itself. The assertion makes sure it was set; without that, finding it empty
    // after the exit would prove nothing.
    ASSERT_TRUE(IcePick::InputFilter());
    EXPECT_TRUE(SceneObject::Find(arrow));

    Do("tap Tools/Pause");
    Do("until visible PausePanel/Panel/Exit");
    Do("wait 1");
    Do("tap PausePanel/Panel/Exit");
    Do("until scene RoomMenu");
    // Quitting must drop the filter without marking the lesson as done.
    EXPECT_FALSE(Completed(TutorialId::PurchaseHammer));
    EXPECT_FALSE(IcePick::InputFilter());

    // Another level, with a lesson of its own: neither that lesson nor the one that was left may
    // narrow what the player can swap or strike.
    Do("level 9");
    Do("until stable");
    EXPECT_FALSE(TileSwitchInput::Instance()->InputFilter);
    EXPECT_TRUE(TileSwitchInput::Instance()->IsEnabled());
    // Counted before the hammer is picked up, so the difference of one after the strike covers
    // both picking it up and using it.
    const int hammers = GameManager::Instance()->GetNumPowerups(GameConstants::Powerups::Hammer);
    Do("tap Tools/Hammer");
    Do("wait 1");
    // A gem clear of the snow's bubble, which is still up.
    const Vec2 cell = LevelSight::PointOf({2, 4});
    Do(fmt::format("tap {} {}", cell.x, cell.y));
    Do("wait 2");
    Do("until stable");
    EXPECT_EQ(GameManager::Instance()->GetNumPowerups(GameConstants::Powerups::Hammer), hammers - 1);
    const int moves = MovesLeft();
    // One move by the bot shows that swaps still reach the board after the hammer's strike.
    Do("bot greedy");
    EXPECT_LT(MovesLeft(), moves);
}

TEST_F(TutorialsTest, ABoosterIsIntroducedOnTheLevelThatUnlocksIt) {
    Do("until visible Play");
    Player().DustRoom();
    SkipTutorials();
    // Must follow SkipTutorials, which would otherwise close this lesson again. With only this
    // flag cleared, the bubble that appears can belong to no other lesson.
    SaveManager::Instance()->SetBool(EnumName(TutorialId::BuyColorBombPart2), false);
    // The level comes from the configuration, so moving the unlock to another level does not break
    // the test.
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

TEST_F(TutorialsTest, EveryFamilyOfFeaturesHasALessonOnTheFirstLevelThatHasIt) {
    game->AwaitPlayer();
    std::set<std::string> unmet = FeatureFolders();
    for (const FirstMeeting& meeting : firstMeetings) {
        // Erasing gives 1 when the folder was in the set and 0 when it does not exist or an
        // earlier row has already taken it. What remains in the set afterwards are folders that no
        // row names.
        EXPECT_EQ(unmet.erase(std::string(meeting.family)), 1u) << "no folder " << meeting.family;
    }
    EXPECT_THAT(unmet, testing::IsEmpty()) << "a family that is met with no lesson: give it one on its first level";

    // Kept across all the levels, so that a lesson which starts on two of them is caught when its
    // second insertion fails.
    std::set<TutorialId> taught;
    for (const int level : MeetingLevels()) {
        SCOPED_TRACE(fmt::format("level {}", level));
        // The highest level in the tables is 71, so there must be at least 72 entries for this to
        // hold.
        EXPECT_LT(level, ConfigManager::Levels().DataCount());
        const std::set<TutorialId> lessons = LessonsOfLevel(level);
        EXPECT_FALSE(lessons.empty()) << "no lesson starts on it";
        for (const TutorialId lesson : lessons) {
            EXPECT_TRUE(taught.insert(lesson).second) << EnumName(lesson) << " starts on another level too";
            const std::vector<std::string> keys = BubbleTextsOf(lesson);
            EXPECT_FALSE(keys.empty()) << EnumName(lesson) << " says nothing";
            // A text equal to its own key is taken as a missing one.
            for (const std::string& key : keys) EXPECT_NE(Text(key), key) << "no text";
        }
    }
}

TEST_F(TutorialsTest, EachFamilysBubblePointsAtTheThingThatItTellsOf) {
    // Where the board tells nothing of it: the portals and the string lie over plain cells, and the roses' bubble
    // points at their exits, the walkers' at the row that they climb in from.
    constexpr int unseenByTheBoard[] = {17, 18, 37, 53};
    game->AwaitPlayer();
    for (const int level : MeetingLevels()) {
        SCOPED_TRACE(fmt::format("level {}", level));
        std::vector<BoardCoord> tips;
        std::vector<std::string> texts;
        for (const TutorialId lesson : LessonsOfLevel(level)) {
            const Json steps = StepsOf(lesson);
            for (const Json& step : steps.Items()) {
                // The bubble stands on its cell, and its tail points at the one below.
                const std::optional<Vec2> cell = Tutorial::GetVector2(step, "popupTile");
                if (!cell) continue;
                // The tile is given as x and y, which become column and row, and one is added to
                // reach the cell below. A popupTile of x 3 and y 1 gives the tip at row 2, column
                // 3.
                tips.push_back({static_cast<int>(cell->y) + 1, static_cast<int>(cell->x)});
                texts.push_back(Text(step["popupMessage"].AsString()));
            }
        }
        // A level whose lessons name no tile has nothing to point at, so it is not played at all.
        if (tips.empty()) continue;
        Do(fmt::format("level {}", level));
        // A snapshot of the board as rows of cells, in which a hole is null. It is taken once,
        // before the bubbles are waited for.
        const Json cells = Do("board")["cells"];
        for (const BoardCoord tip : tips) {
            // These bounds are asserted, not just expected, because the next lines index with
            // them. std::ssize gives a signed count, so it compares cleanly with the signed row
            // and column.
            ASSERT_LT(tip.row, std::ssize(cells.Items()));
            ASSERT_LT(tip.col, std::ssize(cells[tip.row].Items()));
            const Json& target = cells[tip.row][tip.col];
            ASSERT_FALSE(target.IsNull()) << "the tail points at a hole at " << tip.ToString();
            // Only the check for a plain gem is dropped on these levels; the tip must still lie on
            // the board and not on a hole.
            if (std::ranges::count(unseenByTheBoard, level) > 0) continue;
            // One sign of something special is enough: a piece of another class, at least one
            // layer, or a tile other than the normal one. A cell with none of these is a plain
            // gem.
            EXPECT_TRUE(target["piece"].AsString() != "Match3BoardPiece" || target["layers"].AsInt() > 0 ||
                        target["tile"].AsString() != "NormalTile")
                << "the tail points at a plain gem at " << tip.ToString();
        }
        // Whatever comes before it on the level, the bubble comes whole onto the screen.
        for (const std::string& text : texts) {
            // Waits for the text and not just for a bubble, since another lesson of the level may
            // use the same popup first.
            game->WaitUntil([&] { return Shows(bubble) && TextOf(bubble) == text; }, "the family's bubble");
            Do("wait 1");
            const Widget& body = *SceneObject::Find("TutorialMessagePopup(Clone)/Bubble/Body")->GetComponent<Widget>();
            // The visible part equals the whole rectangle only when no edge of it is cut off.
            EXPECT_EQ(Sight::VisiblePart(body), body.ScreenRect()) << "the bubble runs off the screen";
            EXPECT_TRUE(SceneObject::Find(bubble)->GetComponent<Label>()->Fits()) << "the text overflows: " << text;
        }
    }
}

TEST_F(TutorialsTest, AFamilyIsIntroducedByABubbleOverItThatTheBoardPlaysOnUnderAndThatGoesByItself) {
    Do("until visible Play");
    Do("level 63");
    game->WaitUntil([] { return IsRunning(TutorialId::GetRidBlocker49); }, "the ice statue's lesson");
    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_BLOCKER_STATUE"));
    EXPECT_EQ(Do("ui").Dump().find("overflows"), std::string::npos) << "the text does not fit its bubble";

    // The tail's tip rests on the statue's top edge, and the statue is still in sight.
    Do("wait 1");
    const Rect tail =
        SceneObject::Find("TutorialMessagePopup(Clone)/Bubble/Tail")->GetComponent<Widget>()->ScreenRect();
    const Vec2 statue = LevelSight::PointOf({3, 3});
    // The distance between two neighbouring rows serves as the cell's size, so the tolerances
    // scale with the screen. With a cell of 80 and the statue at y 400, the top edge lies at 440:
    // the tip may be between 420 and 460, and the tail's centre up to 40 to either side.
    const float cell = std::abs(LevelSight::PointOf({4, 3}).y - statue.y);
    EXPECT_NEAR(tail.Center().x, statue.x, cell / 2);
    EXPECT_NEAR(tail.Min().y, statue.y + cell / 2, cell / 4) << "tail " << tail.Min().y << ", statue " << statue.y;

    // The lesson holds nothing of the board: a move is made and counted under the bubble.
    EXPECT_TRUE(TileSwitchInput::Instance()->IsEnabled());
    EXPECT_FALSE(TileSwitchInput::Instance()->InputFilter);
    const int moves = MovesLeft();
    // This runs while the lesson is still open, so a lesson that blocked the board would leave the
    // count of moves unchanged.
    Do("bot greedy");
    EXPECT_LT(MovesLeft(), moves);
}

/// Where a lesson's bubble should point, and what it must leave in sight.
struct TaughtExample {
    int level;
    TutorialId lesson;
    // Row first, then column, both from zero, as in the cells that the board command returns.
    BoardCoord cell;
    // Compared with the "tile" entry of that cell, so it has to be spelled as the board command
    // reports it.
    std::string_view tile;
};

// Level 4 is left out because its bubbles point at a tool first and at a gem only afterwards; the
// hammer's own test measures them.
constexpr TaughtExample taughtExamples[] = {
    {1, TutorialId::DoGemMatch, {2, 3}, "NormalTile"},   {2, TutorialId::DoRowCombo, {6, 3}, "RowDestroyTile"},
    {3, TutorialId::DoBombCombo, {5, 4}, "BombTile"},    {5, TutorialId::DoComboCombo, {6, 4}, "RowDestroyTile"},
    {8, TutorialId::GetRidBlocker3, {2, 3}, "DropTile"},
};

TEST_F(TutorialsTest, EachTaughtLevelsBubblePointsAtItsExampleAndLeavesItInSight) {
    Do("until visible Play");
    for (const TaughtExample& example : taughtExamples) {
        SCOPED_TRACE(fmt::format("level {}", example.level));
        // Sets the player's progress as well as the level being played, so both agree when the
        // lesson is chosen.
        Player().SetLevel(example.level);
        Do(fmt::format("level {}", example.level));
        game->WaitUntil([&] { return IsRunning(example.lesson); }, "the level's lesson");
        Do(fmt::format("until visible {}", bubble));
        Do("wait 1");
        const Json cells = Do("board")["cells"];
        EXPECT_EQ(cells[example.cell.row][example.cell.col]["tile"].AsString(), example.tile) << "no example there";

        const Rect body =
            SceneObject::Find("TutorialMessagePopup(Clone)/Bubble/Body")->GetComponent<Widget>()->ScreenRect();
        const Rect tail =
            SceneObject::Find("TutorialMessagePopup(Clone)/Bubble/Tail")->GetComponent<Widget>()->ScreenRect();
        const Vec2 thing = LevelSight::PointOf(example.cell);
        // Measures the cell against the row above, which is on the board for every row of the
        // table, the smallest being 2.
        const float cell = std::abs(LevelSight::PointOf({example.cell.row - 1, example.cell.col}).y - thing.y);
        EXPECT_NEAR(tail.Center().x, thing.x, cell / 2) << "the tail points beside it";
        EXPECT_NEAR(tail.Min().y, thing.y + cell / 2, cell / 4) << "the tail stops short of it, or covers it";
        EXPECT_LT(body.Min().y, Screen::Size().y);
        // The bubble's lower edge may sit at most one point below the cell's top edge. With a cell
        // of 80 and its centre at y 400, it must lie above 439.
        EXPECT_GT(body.Min().y, thing.y + cell / 2 - 1) << "the bubble covers what it tells of";
        EXPECT_EQ(
            Sight::VisiblePart(*SceneObject::Find("TutorialMessagePopup(Clone)/Bubble/Body")->GetComponent<Widget>()),
            body)
            << "the bubble runs off the screen";
        // Level 4, which the table passes over, teaches these two. Marking them done keeps them
        // from coming up ahead of the lessons awaited on the later levels; setting the flags again
        // on each round changes nothing.
        for (const TutorialId lesson : {TutorialId::PurchaseHammer, TutorialId::DoColorBombCombo}) {
            SaveManager::Instance()->SetBool(EnumName(lesson), true);
        }
    }
}

TEST_F(TutorialsTest, TheHammersBubblesPointAtTheHammerAndThenAtTheGemToStrikeAndTheArrowStandsOverThatGem) {
    Do("until visible Play");
    Do("level 4");
    game->WaitUntil([] { return IsRunning(TutorialId::PurchaseHammer); }, "the hammer's lesson");
    Do("until visible Tools/Hammer");
    Do("wait 1");
    const auto screenRectOf = [](std::string_view name) {
        return SceneObject::Find(name)->GetComponent<Widget>()->ScreenRect();
    };
    // Takes any point on the screen, so the same checks serve a button and a gem. The tail has to
    // be nearer to the target than the middle of the body and also within 120 points of it,
    // because the first condition alone would accept a bubble far away.
    const auto expectTailAt = [&](Vec2 target, std::string_view what) {
        const Rect body = screenRectOf("TutorialMessagePopup(Clone)/Bubble/Body");
        const Rect tail = screenRectOf("TutorialMessagePopup(Clone)/Bubble/Tail");
        EXPECT_FALSE(body.Contains(target)) << "the bubble covers " << what;
        // The tail stands between the body and the target, nearer the target than the body's centre is.
        EXPECT_LT(glm::distance(tail.Center(), target), glm::distance(body.Center(), target)) << what;
        EXPECT_LT(glm::distance(tail.Center(), target), 120.0f) << "the tail points away from " << what;
    };
    expectTailAt(screenRectOf("Tools/Hammer").Center(), "the hammer");

    Do("tap Tools/Hammer");
    Do("wait 1");
    // Makes sure that the lesson has moved on to its second step, or the measurements below would
    // be made on the bubble of the first.
    ASSERT_EQ(TextOf(bubble), Text("TUTO_HAMMER_CELL"));
    const Vec2 gem = LevelSight::PointOf({3, 3});
    expectTailAt(gem, "the gem to strike");
    ASSERT_TRUE(SceneObject::Find(arrow));
    // The arrow lives in the world and not among the widgets, so the level's camera has to bring
    // it into screen points before it can be compared with a cell.
    const Vec2 arrowAt = Vec2(LevelSight::Logic().gameCamera->WorldToScreen(SceneObject::Find(arrow)->Position()));
    // The arrow hangs over its gem, so it is tested against the gem above too. With the gems at y
    // 400 and 480, an arrow at 430 passes, as 30 is less than 50 + 1, while one at 445 fails, as
    // 45 is not less than 35 + 1.
    EXPECT_LT(glm::distance(arrowAt, gem), glm::distance(arrowAt, LevelSight::PointOf({2, 3})) + 1)
        << "the arrow stands on the gem above";
    EXPECT_GT(arrowAt.y, gem.y) << "the arrow is not over the gem";
}

TEST_F(TutorialsTest, ABoostersBubbleStandsBesideItsSocketAndLeavesTheGoalInSight) {
    Do("until visible Play");
    Player().DustRoom();
    SkipTutorials();
    constexpr std::pair<TutorialId, int> boosters[] = {
        {TutorialId::BuyColorBombPart2, 1}, {TutorialId::BuyDirectionnalPart2, 2}, {TutorialId::BuyRadiusPart2, 3}};
    // Runs parallel to the list above, so the two must keep the same order. The numbers are
    // shifted: the first booster has socket 1 and unlocks at POWERUP_UNLOCK_2.
    constexpr const char* unlockedAt[] = {"POWERUP_UNLOCK_2", "POWERUP_UNLOCK_3", "POWERUP_UNLOCK_4"};
    Do("tap Play");
    WaitForRoom();
    if (Shows("ChangelogPopup(Clone)")) Tap("ChangelogPopup(Clone)/Panel/Answers/Ok");
    for (size_t index = 0; index < std::size(boosters); ++index) {
        const auto [lesson, socket] = boosters[index];
        SCOPED_TRACE(EnumName(lesson));
        // The other lessons stay skipped, so on each round just one booster's lesson can start
        // when the panel opens.
        SaveManager::Instance()->SetBool(EnumName(lesson), false);
        Player().SetLevel(ConfigManager::General().GetInt(unlockedAt[index]));
        Tap("PlayButton");
        Do(fmt::format("until visible {}", bubble));
        Do("wait 1.5");
        ASSERT_TRUE(IsRunning(lesson));
        const std::string booster = fmt::format("ObjectivePanel/Panel/Boosters/Booster{}", socket);
        const Rect body =
            SceneObject::Find("TutorialMessagePopup(Clone)/Bubble/Body")->GetComponent<Widget>()->ScreenRect();
        const Rect tail =
            SceneObject::Find("TutorialMessagePopup(Clone)/Bubble/Tail")->GetComponent<Widget>()->ScreenRect();
        const Rect socketRect = SceneObject::Find(booster)->GetComponent<Widget>()->ScreenRect();
        EXPECT_FALSE(Overlap(body, socketRect)) << "the bubble covers its booster";
        // The limit is the width of the socket itself, so a tail that points at a booster further
        // along does not pass.
        EXPECT_LT(glm::distance(tail.Center(), socketRect.Center()), socketRect.width) << "the tail points elsewhere";
        for (const char* goal : {"ObjectivePanel/Panel/Goals", "ObjectivePanel/Panel/GoalsHeading"}) {
            EXPECT_FALSE(Overlap(body, SceneObject::Find(goal)->GetComponent<Widget>()->ScreenRect()))
                << "the bubble covers " << goal;
        }
        // Answers the lesson and then closes the panel, which brings the room back for the next
        // round's tap on PlayButton.
        Tap(booster + "/Socket");
        Do("tap ObjectivePanel/Panel/Close");
        Do("wait 2");
    }
}

TEST_F(TutorialsTest, AGemUnderALessonsBubbleIsSwappedByADragThatBeginsOnTheBubble) {
    Do("until visible Play");
    for (const int level : {26, 63}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Do(fmt::format("level {}", level));
        Do(fmt::format("until visible {}", bubble));
        const Rect body =
            SceneObject::Find("TutorialMessagePopup(Clone)/Bubble/Body")->GetComponent<Widget>()->ScreenRect();
        const Json cells = Do("board")["cells"];
        // Reads the snapshot as if the swap had been made, without changing it: for a swap of
        // (4,2) and (4,3), asking for (4,2) gives the colour at (4,3). Cells off the board, holes
        // and cells without a tile give an empty string. The bounds are tested first, so that
        // nothing outside the rows is indexed.
        const auto colorAt = [&](BoardCoord at, Swap swap) -> std::string {
            const BoardCoord cell = at == swap.from ? swap.to : at == swap.to ? swap.from : at;
            if (cell.row < 0 || cell.col < 0 || cell.row >= std::ssize(cells.Items()) ||
                cell.col >= std::ssize(cells[cell.row].Items()) || cells[cell.row][cell.col].IsNull() ||
                cells[cell.row][cell.col]["tile"].IsNull()) {
                return {};
            }
            return cells[cell.row][cell.col]["color"].AsString();
        };
        // A swap that lines up three, so that the board takes it and counts a move.
        const auto makesRun = [&](Swap swap) {
            // Both ends are tried, since either of the two gems may be the one that completes a
            // line.
            for (const BoardCoord end : {swap.from, swap.to}) {
                const std::string color = colorAt(end, swap);
                // Also keeps the counting loop below finite. Off the board colorAt gives an empty
                // string, which stops a run of a real colour but would match an empty one for
                // ever.
                if (color.empty() || color == "None") continue;
                for (const BoardCoord step : {BoardCoord{0, 1}, BoardCoord{1, 0}}) {
                    // Starts at one for the gem itself, then adds its equals on both sides: two to
                    // the right and none to the left make 1 + 2 + 0 = 3, which is a line.
                    int run = 1;
                    for (const int sign : {1, -1}) {
                        const BoardCoord delta{step.row * sign, step.col * sign};
                        for (BoardCoord next = end + delta; colorAt(next, swap) == color; next = next + delta) ++run;
                    }
                    if (run >= 3) return true;
                }
            }
            return false;
        };
        std::optional<Swap> underTheBubble;
        for (int row = 0; row < std::ssize(cells.Items()) && !underTheBubble; ++row) {
            for (int col = 0; col < std::ssize(cells[row].Items()) && !underTheBubble; ++col) {
                // A cell qualifies by its centre, because that is the point where the drag begins.
                if (cells[row][col].IsNull() || !body.Contains(LevelSight::PointOf({row, col}))) continue;
                for (const BoardCoord step :
                     {BoardCoord{0, 1}, BoardCoord{1, 0}, BoardCoord{0, -1}, BoardCoord{-1, 0}}) {
                    const Swap swap{{row, col}, BoardCoord{row, col} + step};
                    if (!colorAt(swap.to, swap).empty() && makesRun(swap)) underTheBubble = swap;
                }
            }
        }
        ASSERT_TRUE(underTheBubble) << "no move begins under the bubble";
        const int moves = MovesLeft();
        const Vec2 from = LevelSight::PointOf(underTheBubble->from);
        const Vec2 to = LevelSight::PointOf(underTheBubble->to);
        // Proves that the finger really comes down on the bubble. If the bubble had gone, the drag
        // would work on the bare board and the test would pass for the wrong reason.
        ASSERT_TRUE(Pointer::WidgetAt(from) && Pointer::WidgetAt(from)->Object().Name() == "Body");
        game->Drag(from, to, 0.2f, 0);
        Do("until stable");
        EXPECT_EQ(MovesLeft(), moves - 1) << "the bubble kept the drag from the board";
        // A tap on the bubble ends such a lesson, so the drag must not be taken for one.
        EXPECT_TRUE(Shows(bubble)) << "a drag answered the bubble";
    }
}

TEST_F(TutorialsTest, AFamilysLessonEndsAtATapOnItsBubbleOrAfterItsTimeAndIsNotShownAgain) {
    Do("until visible Play");
    Do("level 26");
    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_BLOCKER_BOAT"));
    // The two waits enclose the lesson's time: it must still run after about 3 seconds and be over
    // after about 7.5.
    Do("wait 3");
    EXPECT_TRUE(IsRunning(TutorialId::GetRidBlocker15));
    Do("wait 4.5");
    EXPECT_FALSE(Shows(bubble)) << "the lesson outstays its time";
    EXPECT_TRUE(Completed(TutorialId::GetRidBlocker15));

    Do("level 27");
    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_BLOCKER_LION"));
    Do(fmt::format("tap {}", bubble));
    Do("wait 0.5");
    EXPECT_FALSE(Shows(bubble));
    EXPECT_TRUE(Completed(TutorialId::GetRidBlocker16));
    EXPECT_FALSE(TutorialManager::Instance()->IsInTutorial());

    Do("level 26");
    // Absence cannot be waited for, so the bubble gets 2 seconds in which it could appear before
    // the check.
    Do("wait 2");
    EXPECT_FALSE(Shows(bubble)) << "a lesson that is done is shown again";
}

TEST_F(TutorialsTest, TwoLessonsOfOneLevelAreBothGivenOneAfterTheOther) {
    // The hammer's lesson comes first, and the prism's once it is done.
    TakeTheHammerInItsLesson();
    // Strikes the gem that the lesson's second bubble points at, which finishes the hammer's
    // lesson and lets the next one begin.
    game->Tap(LevelSight::PointOf({3, 3}));
    game->WaitUntil([] { return IsRunning(TutorialId::DoColorBombCombo); }, "the prism's lesson");
    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_COLOR_BOMB_COMBO"));

    // The freezers' lesson on the first try, and the word of comfort on the next.
    Do("level 20");
    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_BLOCKER_FREEZER"));
    Do(fmt::format("tap {}", bubble));
    Do("wait 0.5");
    EXPECT_TRUE(Completed(TutorialId::GetRidBlocker11));
    // The same level is started a second time. The tap has closed the freezers' lesson, so the
    // level's other bubble gets its turn now.
    Do("level 20");
    Do(fmt::format("until visible {}", bubble));
    EXPECT_EQ(TextOf(bubble), Text("TUTO_LOSE_LEVEL20"));
}

}  // namespace
