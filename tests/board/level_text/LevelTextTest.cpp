/*
 * Checks how a level's texts become a board and how a bad level is refused. LevelData splits the
 * texts into cells and items, LevelGrammar matches words and codes to registered rows, and
 * LevelValidator reports a fault or a list of warnings. MakeLevel gives the texts of a level for
 * the validator, while Start builds and runs the board. A GrammarEntry adds its row only for as
 * long as it lives, so the tests keep their entries in scope for the checks that need them. The
 * last tests cover the serializer's file header.
 */
#include "board/goals/LoseTimer.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/CellSpecials.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelIndex.h"
#include "board/level_text/LevelText.h"
#include "board/level_text/LevelValidator.h"
#include "board/level_text/Match3LevelSerializer.h"
#include "board/spawning/TileSpawnerBehavior.h"
#include "engine/io/File.h"
#include "scenes/BrimoraBlackboard.h"
#include "support/board/BoardTest.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::UnorderedElementsAre;

namespace {

using LevelTextTest = BoardTest;

/// A goal that only asks for its colours to be in play.
struct ColorGoal : WinScore {
    bool Check() override { return false; }
    std::vector<TileColorType> RequiredColors() const override { return colors; }

    std::vector<TileColorType> colors;
};

Ref<AbstractWinCondition> AddColorGoal(SceneObject& object, const LevelData&, const Token& token) {
    const Ref<ColorGoal> goal = object.AddComponent<ColorGoal>();
    for (int index = 0; index < token.Count(); ++index) goal->colors.push_back(token.Color(index));
    return goal;
}

// Makes a row with a single word that takes any number of colours. Rows are tried by rising rank,
// so the rank decides which of two fitting rows gets an item.
GoalRow ColorGoalRow(int rank, std::string word) {
    return {.rank = rank, .words = {std::move(word)}, .repeatedArguments = {Argument::Color}, .create = AddColorGoal};
}

TEST_F(LevelTextTest, TheDigitsOfAValueGiveTheCellTheTileAndItsColour) {
    // The last two digits are the colour, the two before them the tile, and what comes in front
    // the cell. So 120705 is a cell of kind 1 with two layers, tile 07 and colour 05, purple,
    // while 1501 has tile code 15, which is no tile.
    Start({"8 0 100000 702 3703 4 120705 1501 400706 712"});
    // 712 names a colour slot, not a colour, so the letter has to be looked up after the slots are
    // filled.
    const std::string slotOne = EnumName(RuleEntry::genericColors[0]).substr(0, 1);
    EXPECT_THAT(Picture(), ElementsAre("X _ _ R G Y P . B " + slotOne));
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({0, 6})).NumLayers(), 2);
}

TEST_F(LevelTextTest, AChoiceGivesEachAlternativeAndNoTileForCodeFifteen) {
    std::set<std::string> seen;
    // The choice is drawn from the fixture's seed, which has to be set before Start; thirty draws
    // give each alternative ample chance to turn up.
    for (seed = 1; seed <= 30; ++seed) {
        Start({"(2|3|1500)"});
        seen.insert(Picture().front());
    }
    EXPECT_THAT(seen, UnorderedElementsAre("R", "G", "."));
}

TEST_F(LevelTextTest, GridsDropEmptyPiecesAndTheEligibleGridSetsTheSize) {
    // Without its empty pieces the layout is two rows of four, and the eligible grid cuts it to
    // two rows of three. The spawner text loses its blanks and splits at the plus; a cell it does
    // not mention reads as 0.
    const LevelData level({.layout = "0,,1,1,1;;0,1,0,1", .spawners = " #1+702 ", .eligibleSpawners = "0,0,0;0,0,0"});
    EXPECT_EQ(level.NumColumns(), 3);
    EXPECT_EQ(level.NumRows(), 2);
    EXPECT_EQ(level.GetTileSpawner({0, 0}), "702");
    EXPECT_EQ(level.GetTileSpawnerSpecialValue({0, 0}), "#1");
    EXPECT_EQ(level.GetTileSpawner({1, 2}), "0");
    EXPECT_EQ(level.WidthOffset(), 3.5f);
    EXPECT_EQ(level.HeightOffset(), 3.5f);
}

TEST_F(LevelTextTest, ACellsValueIsThePieceAfterItsSpecialHoweverThePlusesRun) {
    const LevelData level(
        {.layout = "702, #1+702 ,+702,#1++702,#1+702+9,++,#1+,(2|3)", .eligibleSpawners = "0,0,0,0,0,0,0,0"});
    // Empty pieces between pluses are dropped first. Of what is left the second piece is the
    // value, as in #1+702+9, or the first when it stands alone, so +702 gives 702 and #1+ gives
    // #1.
    const std::array<const char*, 8> values{"702", "702", "702", "702", "702", "", "#1", "(2|3)"};
    for (int col = 0; col < std::ssize(values); ++col) {
        EXPECT_EQ(level.GetCellBoardPieceAndTileValue({0, col}, LevelData::CellValueType::BoardLayout), values[col])
            << "cell " << col;
    }
    const auto numbers = [&](int col) {
        std::vector<int> found;
        for (const LayoutValue value : level.PossibleValues({0, col})) found.push_back(value.number);
        return found;
    };
    EXPECT_THAT(numbers(1), ElementsAre(702));
    EXPECT_THAT(numbers(7), ElementsAre(2, 3));
    // The pluses of cell 5 leave no value at all, which is an error rather than an empty cell.
    EXPECT_THROW(level.IsEmptyBoardPiece({0, 5}), LevelFormatError);
}

TEST_F(LevelTextTest, ABadLevelIsRefusedByNameAttributeAndPlace) {
    const GrammarEntry goal{ColorGoalRow(0, "Hue(")};
    const GrammarEntry limit{LimitRow{.word = "Turns"}};
    const struct {
        // A pointer to the member, so that each case can overwrite one text of the level and leave
        // the others as they were.
        std::string LevelTexts::*attribute;
        const char* text;
        const char* complaint;
    } cases[] = {
        {&LevelTexts::layout, "1,1;1,x", "layout, cell [1,1]: 'x' is not an integer"},
        {&LevelTexts::layout, "1,(1|y);1,1", "layout, cell [0,1]: 'y'"},
        {&LevelTexts::layout, "1,();1,1", "layout, cell [0,1]: the choice has no"},
        {&LevelTexts::layout, "1,1;-701,1", "layout, cell [1,0]: -701 is negative"},
        {&LevelTexts::layout, "1,1;1,99999999999", "layout, cell [1,1]"},
        {&LevelTexts::layout, "1,1;1", "layout, cell [1,1]: the board has this cell"},
        {&LevelTexts::layout, "xCL+1,1;1,1", "layout, cell [0,0]: 'x'"},
        {&LevelTexts::eligibleSpawners, "", "eligibleSpawners: the board has no cells"},
        {&LevelTexts::eligibleSpawners, "0,0,0,0,0,0,0,0,0,0,0,0", "12 by 1 is larger than 11 by 9"},
        {&LevelTexts::eligibleSpawners, "0;0;0;0;0;0;0;0;0;0", "1 by 10 is larger"},
        {&LevelTexts::maxColors, "0", "maxColors: 0 is not between 3 and 6"},
        {&LevelTexts::maxColors, "7", "maxColors: 7"},
        {&LevelTexts::maxColors, "", "maxColors: '' is not an integer"},
        {&LevelTexts::win, "Hue(Mauve)", "win, Hue: 'Mauve'"},
        {&LevelTexts::lose, "Turns()", "lose: argument 1 of Turns is missing"},
        {&LevelTexts::specials, "BoardShuffleColourIgnoreController(Count)", "specials, BoardShuffleColourIgnore"},
        {&LevelTexts::rewards, "Coins(many)", "rewards: 'many'"},
    };
    for (const auto& each : cases) {
        LevelTexts texts = MakeLevel({"? ?", "? ?"});
        // The untouched level has to pass, or the fault found below might not come from the text
        // under test.
        ASSERT_EQ(LevelValidator::FindFault(LevelData(texts)), std::nullopt);
        texts.*each.attribute = each.text;
        EXPECT_THAT(LevelValidator::FindFault(LevelData(texts)),
                    Optional(AllOf(HasSubstr("Level under test"), HasSubstr(each.complaint))));
    }
}

TEST(LevelTokenTest, CellsAreReadInPairsOfRowAndColumnFromTheirFirstArgument) {
    const Token token = Token::SplitSpecialObjectString("Points(InOrder,2,3,4,1,7)");
    EXPECT_EQ(token.Cell(1), (BoardCoord{2, 3}));
    // A number left without its column is no cell.
    EXPECT_THAT(token.Cells(1), ElementsAre(BoardCoord{2, 3}, BoardCoord{4, 1}));
    // The 7 is the last argument, so no pair starts there and the list is empty; Cell, which must
    // return one, throws. Argument 0 is a word, not a number.
    EXPECT_THAT(token.Cells(5), ElementsAre());
    EXPECT_THROW((void)token.Cell(0), LevelFormatError);
    EXPECT_THROW((void)token.Cell(5), LevelFormatError);
}

TEST_F(LevelTextTest, AnItemOfSpecialsPutsATileOfAnyKindOnACell) {
    // The item replaces the layout's blue tile, and the swap brings the red cross next to the two
    // reds, where it fires along its row.
    Start({"B G R R", "Y B Y B", "B Y B Y"}, {.specials = "Tile(0,0,CrossDestroyTile,Red)"});
    EXPECT_EQ(Picture().front(), "R:CrossDestroyTile G R R");
    Swap({0, 0}, {0, 1});
    // The green tile was in no run: the tile that fired took it.
    EXPECT_EQ(Picture().front(), ". . . .");
}

TEST_F(LevelTextTest, AnItemOfSpecialsMakesACellOfAnyTemplate) {
    Start({"G R G", "R B R", "B G B"}, {.specials = "Cell(1,1,LayeredBoardPiece)"});
    auto* frost = dynamic_cast<LayeredBoardPiece*>(&Cell({1, 1}));
    ASSERT_TRUE(frost);
    EXPECT_FALSE(dynamic_cast<LayeredBoardPiece*>(&Cell({1, 0})));
    // Three reds meet in the middle row and go, and the upper row falls into their place. The cell
    // made from the template has to be the same object afterwards, and the tile that fell in has
    // to point to it.
    Swap({0, 1}, {1, 1});
    EXPECT_THAT(Picture(), ElementsAre(". . .", "G B G", "B G B"));
    EXPECT_EQ(&Cell({1, 1}), frost);
    EXPECT_EQ(&*TileAt({1, 1})->BoardPiece(), frost);
}

TEST_F(LevelTextTest, AnItemOfSpecialsLetsAQueuedKindInThroughTheSpawners) {
    for (const bool isSpawnable : {false, true}) {
        Start({"R B R Y", "G R G B", "B Y B Y"},
              {.spawners = {"# # # #"}, .specials = isSpawnable ? "Spawnable(CrossDestroyTile,None)" : ""});
        // Queued by hand once the board is up. The swap clears three reds from the top row, and
        // the refills take the rule only if its kind may spawn; otherwise it stays in the list.
        Logic().immediateSpawnList.push_back(
            std::make_shared<TileSpawnRule>(RuleEntries{{TileSpawnType::CrossDestroyTile, TileColorType::None}}));
        Swap({0, 1}, {1, 1});
        const TileList tiles = Logic().Board().Tiles();
        const auto crosses = std::ranges::count_if(tiles, [](const Ref<NormalTile>& tile) {
            return tile->Class() == TileType(TileSpawnType::CrossDestroyTile);
        });
        EXPECT_EQ(crosses, isSpawnable ? 1 : 0);
        EXPECT_EQ(Logic().immediateSpawnList.empty(), isSpawnable);
    }
}

TEST_F(LevelTextTest, AnItemOfSpecialsThatCannotBeBuiltIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tile(2,0,CrossDestroyTile,Red)", "specials, Tile: the cell [2,0] is off the board"},
        {"Tile(0,-1,BombTile,Red)", "specials, Tile: the cell [0,-1] is off the board"},
        {"Tile(1,1,BombTile,Red)", "specials, Tile: the cell [1,1] is a hole"},
        {"Tile(0,0,MossTile,Red)", "specials, Tile: 'MossTile' is unknown here"},
        {"Tile(0,0,CollectType1Tile,Red)", "specials, Tile: unknown kind of tile: CollectType1Tile"},
        {"Tile(0,0,BombTile,Mauve)", "specials, Tile: 'Mauve'"},
        {"Tile(0,0,BombTile)", "specials, Tile: argument 4 of Tile is missing"},
        {"Tile(0,1,BombTile,Red)", "specials, Tile: the cell [0,1] already has a BombTile"},
        {"Cell(0,0,Nowhere)", "specials, Cell: there is no cell template Nowhere"},
        {"Cell(0,0,NormalTile_Red)", "specials, Cell: there is no cell template NormalTile_Red"},
        {"Cell(5,5,Match3BoardPiece)", "specials, Cell: the cell [5,5] is off the board"},
        {"Cell(1,0,Match3BoardPiece)", "specials, Cell: the layout makes the cell [1,0] a LayeredBoardPiece"},
        {"Spawnable(EmptyTile,None)", "specials, Spawnable: unknown kind of tile: EmptyTile"},
        {"Spawnable(BombTile,Random)", "specials, Spawnable: the level has no spawner"},
    };
    // A code whose tile is made with its cell, as snow is.
    const GrammarEntry madeAtOnce{TileCodeRow{.code = 96, .kind = TileSpawnType::BombTile, .setUp = [](auto&&...) {}}};
    for (const auto& [special, complaint] : cases) {
        // The board has one cell of each sort the cases need: an ordinary one at [0,0], a tile
        // made with its cell at [0,1], a layered cell at [1,0] and a hole at [1,1].
        EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"? 9601", "110001 _"}, {.specials = special}))),
                    Optional(AllOf(HasSubstr("Level under test"), HasSubstr(complaint))))
            << special;
    }
    // A plain tile from the layout may be replaced, unlike the BombTile that stood in the same
    // place above.
    EXPECT_EQ(LevelValidator::FindFault(LevelData(MakeLevel({"? ?"}, {.specials = "Tile(0,1,BombTile,Random)"}))),
              std::nullopt);

    // A tile two cells wide, as a pail is, takes the cell to its right too, and only that one.
    const GrammarEntry wide{TileCodeRow{.code = 94, .kind = TileSpawnType::BombTile, .width = 2}};
    const auto faultOf = [](const char* special) {
        return LevelValidator::FindFault(LevelData(MakeLevel({"9401 ? ?"}, {.specials = special})));
    };
    EXPECT_THAT(faultOf("Tile(0,1,CrossDestroyTile,Red)"),
                Optional(HasSubstr("specials, Tile: the cell [0,1] is taken by the BombTile at [0,0]")));
    EXPECT_EQ(faultOf("Tile(0,2,CrossDestroyTile,Red)"), std::nullopt);
}

TEST_F(LevelTextTest, ALevelThatCouldNeverSettleIsRefused) {
    // A spawner that gives one colour to three cells of a column refills each run it causes, so
    // the cascade never ends. (702|2) is caught because both alternatives are red, and 712 because
    // a slot holds a single colour. Where 1A and 1B stand side by side, tiles pass from [0,0]
    // through the teleporter into the second column, so the closed hole at [2,0] does not help.
    const struct {
        BoardRows layout;
        BoardSetup setup;
        const char* complaint;
    } cases[] = {
        {{"? ? ?"}, {.maxColors = 1}, "maxColors: 1 is not between 3 and 6: the board could not settle"},
        {{"? ? ?"}, {.maxColors = 2}, "maxColors: 2 is not between 3"},
        {{"_ _", "X X"}, {.spawners = {"# #"}}, "layout: every cell is a hole"},
        {{"? ?", "? ?", "? ?"}, {.spawners = {"702 #"}}, "spawners, cell [0,0]: '702' fills three cells of a column"},
        {{"_ ?", "? ?", "? ?", "? ?"}, {.spawners = {"(702|2) #"}}, "spawners, cell [0,0]: '(702|2)' fills three"},
        {{"1A+1 ?", "? ?", "1B+1 ?"}, {.spawners = {"712 #"}}, "spawners, cell [0,0]: '712' fills three"},
        {{"1A+1 1B+1", "? ?", "X ?"}, {.spawners = {"702 #"}}, "spawners, cell [0,0]: '702' fills three"},
        // Special tiles of one colour match one another like plain ones, and fire without end.
        {{"? ?", "? ?", "? ?"}, {.spawners = {"1002 #"}}, "spawners, cell [0,0]: '1002' fills three"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel(each.layout, each.setup))),
                    Optional(HasSubstr(each.complaint)))
            << each.complaint;
    }
    // Fewer cells in its line, a second colour, or no colour at all, and the refills stop.
    for (const auto& [layout, spawner] :
         std::vector<std::pair<BoardRows, std::string>>{{{"? ?", "? ?", "X ?"}, "702"},
                                                        {{"? ?", "? ?", "? ?"}, "(702|703)"},
                                                        {{"? ?", "? ?", "? ?"}, "(702|1)"},
                                                        {{"? ?", "? ?", "? ?"}, "708"}}) {
        EXPECT_EQ(LevelValidator::FindFault(LevelData(MakeLevel(layout, {.spawners = {spawner + " #"}}))), std::nullopt)
            << spawner;
    }
}

TEST_F(LevelTextTest, ANegativeCountAndAStructureWhereATextBelongsAreRefused) {
    // The x in the raw strings is needed because their text itself contains a bracket followed by
    // a quote, which would end a plain one early. Blue's fault is reported under Red because the
    // colours share one goal.
    const std::pair<BoardSetup, const char*> cases[] = {
        {{.lose = "Moves(-1)"}, "lose: -1 of Moves is negative"},
        {{.lose = "Timer(-30)"}, "lose: -30 of Timer is negative"},
        {{.win = "Red(-5)"}, "win, Red: -5 of Red is negative"},
        {{.win = "Red(5);Blue(-2)"}, "win, Red: -2 of Blue is negative"},
        {{.win = "Score(-100)"}, "win, Score: -100 of Score is negative"},
        {{.win = R"x(["Red(5)"])x"}, "win: a list or object where a text belongs"},
        {{.win = R"({"Red": 5})"}, "win: a list or object"},
        {{.lose = R"x(["Moves(5)"])x"}, "lose: a list or object"},
        {{.lose = "MovesSnowBall(18)"}, "lose, MovesSnowBall(18): unknown kind of limit"},
    };
    for (const auto& [setup, complaint] : cases) {
        EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"? ?"}, setup))),
                    Optional(AllOf(HasSubstr("Level under test"), HasSubstr(complaint))))
            << complaint;
    }
    EXPECT_EQ(LevelValidator::FindFault(LevelData(MakeLevel({"? ?"}, {.win = "Red(0)", .lose = "Moves(0)"}))),
              std::nullopt);
}

TEST_F(LevelTextTest, ALevelLeftWithoutAGoalOrALimitIsWarnedOf) {
    const std::pair<BoardSetup, std::vector<std::string>> cases[] = {
        {{.win = "Red(3)", .lose = "Moves(5)"}, {}},
        {{.win = "Nonsense(1)", .lose = "Moves(5)"},
         {"Level under test has no goal that the game knows in \"Nonsense(1)\""}},
        {{.win = "", .lose = "Timer(30)"}, {"Level under test has no goal that the game knows in \"\""}},
        {{.win = "Score(10)", .lose = "Never"}, {"Level under test has no limit that the game knows in \"Never\""}},
    };
    // A warning is no fault: the level can still be played, as the Start below shows, and the
    // message quotes the text as it was written.
    for (const auto& [setup, warnings] : cases) {
        EXPECT_EQ(LevelValidator::FindWarnings(LevelData(MakeLevel({"? ?"}, setup))), warnings);
    }
    Start({"? ?"}, {.win = "Nonsense(1)", .lose = "Moves(5)"});
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Level under test has no goal")));
}

TEST_F(LevelTextTest, TheLongestLimitWordTakesTheLimitWhicheverCameFirst) {
    // Without captures the lambda converts to a plain function pointer. It makes a timer so that
    // the type of the limit tells which row was used.
    Ref<AbstractLoseCondition> (*const makeTimer)(SceneObject&, int) = [](SceneObject& object, int seconds) {
        const Ref<LoseTimer> timer = object.AddComponent<LoseTimer>();
        timer->SetStartTime(static_cast<float>(seconds));
        return Ref<AbstractLoseCondition>(timer);
    };
    const GrammarEntry longer{LimitRow{.word = "MovesSnowBall", .create = makeTimer}};
    // Moves also begins this text. If it won, the level would be read as one of 18 moves.
    EXPECT_EQ(LevelGrammar::FindLimit("MovesSnowBall(18)")->word, "MovesSnowBall");
    EXPECT_EQ(LevelGrammar::FindLimit("Moves(18)")->word, "Moves");
    EXPECT_EQ(LevelValidator::FindFault(LevelData(MakeLevel({"? ?"}, {.lose = "MovesSnowBall(18)"}))), std::nullopt);
    Start({"? ?"}, {.lose = "MovesSnowBall(18)"});
    EXPECT_TRUE(Logic().loseConditions.Is<LoseTimer>());
}

TEST_F(LevelTextTest, AGoalWordThatAnEarlierRowWouldTakeIsAFaultOfTheGrammar) {
    EXPECT_THAT(LevelGrammar::FindShadowedWords(), ElementsAre());
    {
        // Blue begins Bluebells( and its row of rank 9 is tried before rank 12, so the longer word
        // would never be reached; at rank 8, further down, it comes first. The braces end both
        // entries before that second check.
        const GrammarEntry bells{ColorGoalRow(12, "Bluebells(")};
        const GrammarEntry twice{LimitRow{.word = "Moves"}};
        EXPECT_THAT(LevelGrammar::FindShadowedWords(),
                    ElementsAre("the goal word 'Bluebells(' of rank 12 is taken by 'Blue' of rank 9",
                                "the limit word 'Moves' is given twice"));
        // A faulty grammar refuses even a level that is right in itself.
        EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"? ?"}))),
                    Optional(HasSubstr("the game's level grammar is at fault")));
    }
    const GrammarEntry bells{ColorGoalRow(8, "Bluebells(")};
    EXPECT_THAT(LevelGrammar::FindShadowedWords(), ElementsAre());
}

TEST_F(LevelTextTest, AFeatureMayRefuseABoardLargerThanItAllows) {
    const GrammarEntry lantern{ControllerRow{.name = "Lantern", .largestBoard = {.columns = 3, .rows = 2}}};
    EXPECT_EQ(LevelValidator::FindFault(LevelData(MakeLevel({"? ? ?", "? ? ?"}, {.specials = "Lantern"}))),
              std::nullopt);
    // Holes count: the board is as large as its grids.
    EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"_ _ _", "? ? ?", "? ? ?"}, {.specials = "Lantern"}))),
                Optional(HasSubstr("this one is 3 by 3")));
    EXPECT_THAT(
        LevelValidator::FindFault(LevelData(MakeLevel({"? ? ? ?", "? ? ? ?"}, {.specials = "Lantern"}))),
        Optional(HasSubstr("specials, Lantern: Lantern needs a board of at most 3 by 2, and this one is 4 by 2")));
    EXPECT_EQ(LevelValidator::FindFault(LevelData(MakeLevel({"? ? ? ?", "? ? ? ?"}))), std::nullopt);
}

TEST_F(LevelTextTest, AKindThatTheGameLacksIsRefusedAndNothingIsBuilt) {
    // Empties the table of tile codes for this test. The entry below is declared after the guard
    // and so is destroyed before it, taking its row out before the shipped ones come back.
    const std::vector<const TileCodeRow*> shipped = std::exchange(LevelGrammar::Rows<TileCodeRow>(), {});
    const ScopeExit restore([&] { LevelGrammar::Rows<TileCodeRow>() = shipped; });
    const GrammarEntry code{TileCodeRow{.code = 28, .kind = TileSpawnType::CollectType1Tile}};
    // One bad alternative of the choice is enough. The kind now has a code, but no template to
    // make its tile from.
    EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"?"}, {.spawners = {"(1|2801)"}}))),
                Optional(HasSubstr("spawners, cell [0,0]: there is no template for a CollectType1Tile")));

    for (const auto& [texts, complaint] : std::vector<std::pair<BoardSetup, std::string>>{
             {{.win = "Red(3);Cakes(3)"}, "win, Cakes(3): unknown kind of goal"},
             {{.win = "Balloons(2)"}, "win, Balloons(2): unknown kind of goal"},
             {{.specials = "SunTileSpawnController(1,0.5)"}, "specials, SunTileSpawnController: unknown kind"}}) {
        EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"?"}, texts))), Optional(HasSubstr(complaint)));
    }
    // Nonsense is no fault, unlike Cakes above: a word that fits nothing is left to the warnings.
    EXPECT_EQ(LevelValidator::FindFault(LevelData(MakeLevel({"?"}, {.win = "Red(3);Nonsense(1)"}))), std::nullopt);

    LoadLevel(MakeLevel({"? 2901"}));
    BuildBoard();
    Logic().StartGame();
    Wait(1);
    EXPECT_FALSE(Logic().HasLevel());
    EXPECT_FALSE(FindComponent<Match3BoardPiece>());
    // Left without a board, the hints say so too.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("layout, cell [0,1]: unknown kind of tile"),
                                          HasSubstr("possibleMatchesFinder.Board was not initialized")));
}

TEST_F(LevelTextTest, WhatCanBeRecoveredFromIs) {
    // Every text here holds a mistake that costs only itself. The second cell starts empty and
    // still gets a tile, though its spawner's entry cannot be read; the unknown goal leaves the
    // list of goals empty, and the unknown limit gives a LoseFree.
    Start({"note+702 ."}, {.spawners = {"#1 oops"}, .win = "Nonsense(1)", .lose = "Never", .specials = "Nobody(1)"});
    EXPECT_THAT(TakeErrors(), ElementsAre("Error parsing rule entry: 'oops'"));
    EXPECT_TRUE(TileAt({0, 1}));
    EXPECT_FALSE(Cell({0, 0}).GetComponent<TileSpawnerBehavior>()->autoAddColorEaters);
    EXPECT_TRUE(Logic().winConditions->WinConditions().empty());
    EXPECT_TRUE(Logic().loseConditions.Is<LoseFree>());
}

TEST_F(LevelTextTest, AGoalItemGoesToTheFittingRowOfLowestRank) {
    GoalRow once = ColorGoalRow(-2, "Hue");
    once.match = GoalRow::Match::Contains;
    once.isOnePerLevel = true;
    const GrammarEntry late{ColorGoalRow(-1, "PaleHue(")};
    const GrammarEntry early{once};
    std::vector<int> ranks;
    // Both rows fit the first PaleHue(), and rank -2 takes it although it was registered last.
    // That row is then used up, so the second PaleHue() goes to rank -1, while Hue() is left
    // without a row, as Other is.
    for (const auto& goal : LevelGrammar::FindGoals({"PaleHue()", "Other", "PaleHue()", "Hue()"})) {
        ranks.push_back(goal.row->rank);
    }
    EXPECT_THAT(ranks, ElementsAre(-2, -1));
}

TEST_F(LevelTextTest, TheGoalsColoursAreInPlayHoweverOftenTheyAreNamed) {
    const GrammarEntry goal{ColorGoalRow(0, "Hue(")};
    for (seed = 1; seed <= 10; ++seed) {
        // The two goals name three different colours, exactly as many as may be in play. A repeat
        // that took up a place would push one of them out, and the lower-case green has to count
        // as Green.
        Load({"?"}, {.maxColors = 3, .win = "Hue(Purple,green,Purple);Hue(Green,Green,Yellow,Purple)"});
        EXPECT_THAT(Match3BoardRenderer::ColorsInPlay(),
                    UnorderedElementsAre(TileColorType::Green, TileColorType::Purple, TileColorType::Yellow));
        EXPECT_THAT(RuleEntry::genericColors, testing::UnorderedElementsAreArray(allTileColors));
    }
}

TEST_F(LevelTextTest, AFeaturesRowsAreCalledInTheOrderOfGeneration) {
    std::vector<std::string> calls;
    // Takes whatever arguments a hook is called with, so one recorder serves four kinds of row.
    // The text is captured by copy because the parameter is gone when the recorder runs.
    const auto note = [&](const char* call) { return [&calls, call](auto&&...) { calls.push_back(call); }; };
    // Registered in another order than the one expected below, so the order of the calls must come
    // from the generation.
    const GrammarEntry controller{ControllerRow{.name = "Keeper", .create = note("controller")}};
    const GrammarEntry step{BoardStepRow{.run = note("step")}};
    const GrammarEntry word{SpawnerWordRow{.word = "Exit", .attach = note("word")}};
    const GrammarEntry cell{CellKindRow{.kind = 9, .templateName = "Match3BoardPiece", .setUp = note("cell")}};
    Start({"900001"}, {.spawners = {"Exit"}, .specials = "Keeper"});
    EXPECT_THAT(calls, ElementsAre("cell", "word", "step", "controller"));
    EXPECT_FALSE(Cell({0, 0}).IsTileSpawner());
}

TEST_F(LevelTextTest, EachTeleporterEntryGetsTheFirstExitThatListsIt) {
    std::vector<LayoutCell> cells;
    for (const char* special : {"1/9B", "1A", "2A", "1A", "3A", "1/3B", "2CL", "1CL", "2CL"}) {
        cells.push_back({{0, static_cast<int>(cells.size())}, {1}, special});
    }
    std::vector<std::pair<int, int>> columns;
    // The exit in column 0 lists entries 1 and 9, the one in column 5 lists 1 and 3. Entry 1 goes
    // to the first of them and 3 to the second; the second 1A is reported as a duplicate and 9 as
    // missing. 2A, listed by no exit, gets no pair.
    for (const auto& pair : CellSpecials::PairTeleporters(cells)) columns.emplace_back(pair.entry.col, pair.exit.col);
    EXPECT_THAT(columns, ElementsAre(std::pair(1, 0), std::pair(4, 5)));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Duplicate Entry"), HasSubstr("Missing an entry")));
    // Ordered by number and not by place: 1CL in column 7, then the first 2CL; the repeat in
    // column 8 is dropped.
    EXPECT_THAT(CellSpecials::LightsSequence(cells), ElementsAre(BoardCoord{0, 7}, BoardCoord{0, 6}));
}

TEST_F(LevelTextTest, ARawIndexTellsTheKindOfLevelAndItsNumber) {
    // 200305 reads as kind 2, gate 3, level 5. Numbers up to 99999 carry no kind digit and are
    // normal levels.
    BrimoraBlackboard::Instance()->SetAbsoluteLevel(200305);
    EXPECT_EQ(LevelIndex::GetLevelType(), LevelType::UnlockGate);
    EXPECT_EQ(LevelIndex::RealLevelIdx(), 5);
    EXPECT_EQ(LevelIndex::BaseLevelPathName(), "Game/Levels/UnlockGate/Gate3/Level");
    EXPECT_EQ(LevelIndex::GetLevelType(99999), LevelType::Normal);
    EXPECT_EQ(LevelIndex::GetLevelType(199999), LevelType::Challenge);
    EXPECT_EQ(LevelIndex::RealLevelIdx(300012), 12);
}

TEST_F(LevelTextTest, ASerializerReadsOnlyItsOwnTagAndNoNewerVersion) {
    struct Notes : AbstractSerializer {
        Notes(const std::filesystem::path& file, int version) : AbstractSerializer(file) {
            serializerVersion = version;
        }
        void WriteFileData(std::ostream& stream) override { stream << "7"; }
        void ReadFileData(int32_t, std::istream& stream) override { data = stream.get(); }
        int data = 0;
    };
    const std::filesystem::path file = persistentFolder.Path() / "notes";
    EXPECT_THROW(Notes(file, 2).ReadFromFile(), std::ios_base::failure);
    Notes(file, 2).WriteToFile();
    // One byte for the length of the tag (18), the tag, the version in four bytes with the lowest
    // first, then the data: 24 bytes. The literal is split because the escapes would otherwise
    // take in the A and the 7 that follow them, and the length is given because the zeros would
    // end the string.
    EXPECT_EQ(File::Read(file), std::string("\x12"
                                            "AbstractSerializer\2\0\0\0"
                                            "7",
                                            24));

    Notes newer(file, 3);
    EXPECT_EQ(newer.ReadFromFile(), SerializerResult::Success);
    EXPECT_EQ(newer.data, '7');
    EXPECT_EQ(Notes(file, 1).ReadFromFile(), SerializerResult::ErrorNewerFileVersionNotSupported);
    EXPECT_EQ(Match3LevelSerializer(Match3BoardGameLogic::Instance(), file).ReadFromFile(),
              SerializerResult::ErrorInvalidFileType);
}

TEST_F(LevelTextTest, ABinaryLevelFileHoldsOnlyItsHeaderAndFailsToBeRead) {
    const std::filesystem::path file = persistentFolder.Path() / "level.bin";
    // The header is written before the exception, so the file exists afterwards and holds just the
    // tag's length, the tag and version 1. Reading it throws as well instead of returning a
    // result.
    EXPECT_THROW(Match3LevelSerializer(Match3BoardGameLogic::Instance(), file).WriteToFile(), std::logic_error);
    const std::string tag = Match3LevelSerializer::FileHeaderTag;
    EXPECT_EQ(File::Read(file), std::string(1, static_cast<char>(tag.size())) + tag + std::string("\1\0\0\0", 4));
    EXPECT_THROW(Match3LevelSerializer(Match3BoardGameLogic::Instance(), file).ReadFromFile(), std::logic_error);
}

}  // namespace
