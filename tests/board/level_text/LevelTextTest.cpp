#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/CellSpecials.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelIndex.h"
#include "board/level_text/LevelValidator.h"
#include "board/level_text/Match3LevelSerializer.h"
#include "board/spawning/TileSpawnerBehavior.h"
#include "engine/io/File.h"
#include "scenes/BrimoraBlackboard.h"
#include "support/board/BoardTest.h"

using testing::AllOf;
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

GoalRow ColorGoalRow(int rank, std::string word) {
    return {.rank = rank, .words = {std::move(word)}, .repeatedArguments = {Argument::Color}, .create = AddColorGoal};
}

TEST_F(LevelTextTest, TheDigitsOfAValueGiveTheCellTheTileAndItsColour) {
    Start({"8 0 100000 702 3703 4 120705 1501 400706 712"});
    const std::string slotOne = EnumName(RuleEntry::genericColors[0]).substr(0, 1);
    EXPECT_THAT(Picture(), ElementsAre("X _ _ R G Y P . B " + slotOne));
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({0, 6})).NumLayers(), 2);
}

TEST_F(LevelTextTest, AChoiceGivesEachAlternativeAndNoTileForCodeFifteen) {
    std::set<std::string> seen;
    for (seed = 1; seed <= 30; ++seed) {
        Start({"(2|3|1500)"});
        seen.insert(Picture().front());
    }
    EXPECT_THAT(seen, UnorderedElementsAre("R", "G", "."));
}

TEST_F(LevelTextTest, GridsDropEmptyPiecesAndTheEligibleGridSetsTheSize) {
    const LevelData level({.layout = "0,,1,1,1;;0,1,0,1", .spawners = " #1+702 ", .eligibleSpawners = "0,0,0;0,0,0"});
    EXPECT_EQ(level.NumColumns(), 3);
    EXPECT_EQ(level.NumRows(), 2);
    EXPECT_EQ(level.GetTileSpawner({0, 0}), "702");
    EXPECT_EQ(level.GetTileSpawnerSpecialValue({0, 0}), "#1");
    EXPECT_EQ(level.GetTileSpawner({1, 2}), "0");
    EXPECT_EQ(level.WidthOffset(), 3.5f);
    EXPECT_EQ(level.HeightOffset(), 3.5f);
}

TEST_F(LevelTextTest, ABadLevelIsRefusedByNameAttributeAndPlace) {
    const GrammarEntry goal{ColorGoalRow(0, "Hue(")};
    const GrammarEntry limit{LimitRow{.word = "Turns"}};
    const struct {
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
        {&LevelTexts::maxColors, "0", "maxColors: 0 is not between 1 and 6"},
        {&LevelTexts::maxColors, "7", "maxColors: 7"},
        {&LevelTexts::maxColors, "", "maxColors: '' is not an integer"},
        {&LevelTexts::win, "Hue(Mauve)", "win, Hue: 'Mauve'"},
        {&LevelTexts::lose, "Turns()", "lose: argument 1 of Turns is missing"},
        {&LevelTexts::specials, "BoardShuffleColourIgnoreController(Count)", "specials, BoardShuffleColourIgnore"},
        {&LevelTexts::rewards, "Coins(many)", "rewards: 'many'"},
    };
    for (const auto& each : cases) {
        LevelTexts texts = MakeLevel({"? ?", "? ?"});
        ASSERT_EQ(LevelValidator::FindFault(LevelData(texts)), std::nullopt);
        texts.*each.attribute = each.text;
        EXPECT_THAT(LevelValidator::FindFault(LevelData(texts)),
                    Optional(AllOf(HasSubstr("Level under test"), HasSubstr(each.complaint))));
    }
}

TEST_F(LevelTextTest, AKindThatTheGameLacksIsRefusedAndNothingIsBuilt) {
    const std::vector<const TileCodeRow*> shipped = std::exchange(LevelGrammar::Rows<TileCodeRow>(), {});
    const ScopeExit restore([&] { LevelGrammar::Rows<TileCodeRow>() = shipped; });
    const GrammarEntry code{TileCodeRow{.code = 28, .kind = TileSpawnType::CollectType1Tile}};
    EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"?"}, {.spawners = {"(1|2801)"}}))),
                Optional(HasSubstr("spawners, cell [0,0]: there is no template for a CollectType1Tile")));

    for (const auto& [texts, complaint] : std::vector<std::pair<BoardSetup, std::string>>{
             {{.win = "Red(3);Cakes(3)"}, "win, Cakes(3): unknown kind of goal"},
             {{.win = "Balloons(2)"}, "win, Balloons(2): unknown kind of goal"},
             {{.specials = "SunTileSpawnController(1,0.5)"}, "specials, SunTileSpawnController: unknown kind"}}) {
        EXPECT_THAT(LevelValidator::FindFault(LevelData(MakeLevel({"?"}, texts))), Optional(HasSubstr(complaint)));
    }
    EXPECT_EQ(LevelValidator::FindFault(LevelData(MakeLevel({"?"}, {.win = "Red(3);Nonsense(1)"}))), std::nullopt);

    LoadLevel(MakeLevel({"? 2901"}));
    BuildBoard();
    Logic().StartGame();
    Wait(1);
    EXPECT_FALSE(Logic().HasLevel());
    EXPECT_FALSE(FindComponent<Match3BoardPiece>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("layout, cell [0,1]: unknown kind of tile")));
}

TEST_F(LevelTextTest, WhatCanBeRecoveredFromIs) {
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
    for (const auto& goal : LevelGrammar::FindGoals({"PaleHue()", "Other", "PaleHue()", "Hue()"})) {
        ranks.push_back(goal.row->rank);
    }
    EXPECT_THAT(ranks, ElementsAre(-2, -1));
}

TEST_F(LevelTextTest, TheGoalsColoursAreInPlayHoweverOftenTheyAreNamed) {
    const GrammarEntry goal{ColorGoalRow(0, "Hue(")};
    for (seed = 1; seed <= 10; ++seed) {
        Load({"?"}, {.maxColors = 2, .win = "Hue(Purple,green,Purple);Hue(Green,Green,Green,Purple)"});
        EXPECT_THAT(Match3BoardRenderer::ColorsInPlay(),
                    UnorderedElementsAre(TileColorType::Green, TileColorType::Purple));
        EXPECT_THAT(RuleEntry::genericColors, testing::UnorderedElementsAreArray(allTileColors));
    }
}

TEST_F(LevelTextTest, AFeaturesRowsAreCalledInTheOrderOfGeneration) {
    std::vector<std::string> calls;
    const auto note = [&](const char* call) { return [&calls, call](auto&&...) { calls.push_back(call); }; };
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
    for (const auto& pair : CellSpecials::PairTeleporters(cells)) columns.emplace_back(pair.entry.col, pair.exit.col);
    EXPECT_THAT(columns, ElementsAre(std::pair(1, 0), std::pair(4, 5)));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Duplicate Entry"), HasSubstr("Missing an entry")));
    EXPECT_THAT(CellSpecials::LightsSequence(cells), ElementsAre(BoardCoord{0, 7}, BoardCoord{0, 6}));
}

TEST_F(LevelTextTest, ARawIndexTellsTheKindOfLevelAndItsNumber) {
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
    EXPECT_EQ(File::Read(file), std::string("\x12"
                                            "AbstractSerializer\2\0\0\0"
                                            "7",
                                            24));

    Notes newer(file, 3);
    EXPECT_EQ(newer.ReadFromFile(), SerializerResult::Success);
    EXPECT_EQ(newer.data, '7');
    EXPECT_EQ(Notes(file, 1).ReadFromFile(), SerializerResult::ErrorNewerFileVersionNotSupported);
    EXPECT_EQ(Match3LevelSerializer(file).ReadFromFile(), SerializerResult::ErrorInvalidFileType);
}

}  // namespace
