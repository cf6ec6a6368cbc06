/*
 * Opens a level and then plays or describes it. A level is chosen by number, from a JSON file or
 * by drawing a mixed one; the choice is stored in GameManager, the game scene is loaded, and
 * LevelSight takes it from the objective panel to a board that accepts moves. File and mixed
 * levels are validated before they are chosen. The other commands drag tiles, run a bot, wait for
 * a state or report the board, all on the level that is open at the time.
 */
#include "bake/LevelRow.h"
#include "board/goals/ScoreSystem.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelValidator.h"
#include "content/QuillaryAssetBundleManager.h"
#include "economy/GameManager.h"
#include "engine/io/File.h"
#include "playtest/Bot.h"
#include "playtest/Command.h"
#include "playtest/MixedLevel.h"
#include "scenes/GameContext.h"

namespace {

// Builds a level from its JSON source by way of LevelRow, which is also given the player's current
// level. The reward comes from GameManager and not from the source.
std::shared_ptr<const LevelData> ReadLevel(const std::string& name, const Json& source) {
    const Json row = LevelRow(source, GameManager::Instance()->Level());
    // A member that the row lacks becomes an empty text and is never looked up.
    const auto text = [&](std::string_view member) { return row.Contains(member) ? row[member].AsString() : ""; };
    return std::make_shared<LevelData>(LevelTexts{.name = name,
                                                  .layout = text("layout"),
                                                  .spawners = text("spawners"),
                                                  .eligibleSpawners = text("eligibleSpawners"),
                                                  .maxColors = text("maxColors"),
                                                  .win = text("win"),
                                                  .lose = text("lose"),
                                                  .rewards = GameManager::Instance()->GetLevelReward(),
                                                  .specials = text("specials"),
                                                  .avatar = text("avatar"),
                                                  .powerupsMatchGoal = text("powerupsMatchGoal")});
}

/// A level's templates are those of the board's bundles, which only the level scene loads: these are loaded beside
/// whatever scene is open, for as long as the levels are checked.
class CheckingBundles {
public:
    // Starts the load and advances it once at each check of the wait, so the bundles are there by
    // the time the constructor returns.
    explicit CheckingBundles(Playtest& game) {
        TaskEnumerator load = QuillaryAssetBundleManager::Instance()->LoadAssetBundles({"game"}, context, true);
        game.WaitUntil([&] { return !load.Advance(); }, "the board's bundles");
    }
    // Runs also when the validation throws, so a refused level does not leave its bundles behind.
    ~CheckingBundles() { QuillaryAssetBundleManager::Instance()->ClearAssets(context); }
    CheckingBundles(const CheckingBundles&) = delete;
    CheckingBundles& operator=(const CheckingBundles&) = delete;

private:
    // Loading and clearing must use the same name, or the clearing would miss what was loaded
    // here.
    static constexpr char context[] = "LevelCheck";
};

// The file is read and parsed before any bundle is loaded, so a bad file fails early. The level
// becomes current only once no fault was found, so a faulty one leaves the earlier choice in
// place.
void ChooseLevelFile(Playtest& game, const std::string& path) {
    const std::shared_ptr<const LevelData> level = ReadLevel(path, Json::Parse(File::Read(path)));
    const CheckingBundles bundles(game);
    if (const auto fault = LevelValidator::FindFault(*level)) throw std::runtime_error(*fault);
    GameManager::Instance()->SetCurrentLevelData(level);
}

/// Gives its source, from which a level that fails can be cut down by hand.
Json ChooseMixedLevel(Playtest& game, int seed) {
    const std::string name = fmt::format("mixed {}", seed);
    const CheckingBundles bundles(game);
    // The check passed to Draw builds each draft as a level and answers true when the validator
    // finds no fault in it. It runs while the bundles above are alive, so they must be declared
    // first.
    const Json source =
        MixedLevel::Draw(seed, [&](const Json& draft) { return !LevelValidator::FindFault(*ReadLevel(name, draft)); });
    GameManager::Instance()->SetCurrentLevelData(ReadLevel(name, source));
    return source;
}

// Tries the number on the player and puts the old level back if it turns out not to exist.
void ChooseLevel(int number) {
    GameManager& player = *GameManager::Instance();
    const int before = player.Level();
    player.SetLevel(number);
    // The level that the manager gives need not be the one asked for, so its own name is compared
    // with the number. Asking for 0 fails the first test, restores the old level and throws.
    if (number >= 1 && player.GetCurrentLevel().level == std::to_string(number)) return;
    player.SetLevel(before);
    throw std::runtime_error(fmt::format("there is no level {}", number));
}

// The Boot scene does not count as loaded, even when no scene is on its way.
void AwaitLoading(Playtest& game) {
    game.WaitUntil(
        [] {
            return GameContext::Exists() && !GameContext::Instance()->IsLoadingScene() &&
                   Scenes::ActiveName() != "Boot";
        },
        "the scene to load");
}

void Level(Playtest& game, const Arguments& arguments, Json& answer) {
    const std::string& name = arguments.Text();
    // The player and the open scene must be ready first, since choosing a level reads and changes
    // the player's state.
    game.AwaitPlayer();
    AwaitLoading(game);
    // A lone number is a level of the game, "mixed 7" draws from seed 7, and any other text is a
    // path. A file named by digits alone therefore cannot be reached by that bare name.
    if (arguments.Count() == 1 && arguments.IsNumber(0)) {
        ChooseLevel(arguments.Integer(0));
    } else if (arguments.Word(0) == "mixed") {
        answer.Set("source", ChooseMixedLevel(game, arguments.Integer(1)));
    } else {
        ChooseLevelFile(game, name);
    }
    GameManager::Instance()->LoadGameScene();
    AwaitLoading(game);
    // Loading can settle without the game being in a level, and then there would be no objective
    // panel for Begin to wait for.
    if (!GameManager::IsInGame()) throw std::runtime_error("the level was refused");
    LevelSight::Begin(game);
}

// Takes row before column for both cells: "2 3 2 4" drags from row 2, column 3 to row 2, column 4.
void SwapTiles(Playtest& game, const Arguments& arguments, Json&) {
    if (arguments.Count() != 4) arguments.Refuse();
    LevelSight::Drag(game,
                     {{arguments.Integer(0), arguments.Integer(1)}, {arguments.Integer(2), arguments.Integer(3)}});
}

void PlayLevel(Bot& bot, Json& answer) {
    const Bot::Result result = bot.Play();
    answer.Set("won", result.won);
    answer.Set("movesUsed", result.movesUsed);
}

void RunBot(Playtest& game, const Arguments& arguments, Json& answer) {
    // With no argument the greedy bot plays. The monkey is a known kind but is refused here; only
    // the audit accepts it.
    const std::optional<Bot::Kind> kind = Bot::KindNamed(arguments.Count() > 0 ? arguments.Text() : "greedy");
    if (!kind || kind == Bot::Kind::Monkey) arguments.Refuse();
    Bot bot(game, *kind);
    PlayLevel(bot, answer);
}

void Audit(Playtest& game, const Arguments& arguments, Json& answer) {
    const std::optional<Bot::Kind> kind = Bot::KindNamed(arguments.Text());
    if (!kind) arguments.Refuse();
    Bot bot(game, *kind);
    // The audit has to be switched on before PlayLevel, which plays the level through before it
    // returns.
    bot.EnableAudit();
    PlayLevel(bot, answer);
}

void UntilState(Playtest& game, const Arguments& arguments, Json&) {
    const std::string& state = arguments.Text();
    // The class name must match exactly; outside a level the state is an empty text.
    game.WaitUntil([&] { return LevelSight::State() == state; }, "the state " + state);
}

void UntilStable(Playtest& game, const Arguments&, Json&) { LevelSight::AwaitStable(game); }

// A hole becomes null. A piece without layers reports 0 of them, and a cell without a tile gives a
// null tile and the name of the colour None.
Json DescribeCell(const Ref<Match3BoardPiece>& cell) {
    if (cell->IsEmpty()) return nullptr;
    const Ref<LayeredBoardPiece> layered = cell.As<LayeredBoardPiece>();
    const Ref<NormalTile> tile = cell->Tile();
    return Json::Object({{"piece", cell->Type().Name()},
                         {"layers", layered ? layered->NumLayers() : 0},
                         {"tile", tile ? Json(tile->Class().Name()) : Json()},
                         {"color", EnumName(tile ? tile->TileColor() : TileColorType::None)}});
}

// Rows lie outside and columns inside, so cells[2][3] is the place that the swap command calls "2
// 3".
Json DescribeCells(const BoardData& board) {
    Json rows = Json::Array();
    for (int row = 0; row < board.NumRows(); ++row) {
        // The reference is filled before the next row is pushed, so it is not used after the outer
        // array may have moved.
        Json& cells = rows.Push(Json::Array());
        for (int col = 0; col < board.NumColumns(); ++col) cells.Push(DescribeCell(board.Find({row, col})));
    }
    return rows;
}

/// What the slot shows, which is "have / need".
Json DescribeSlot(const WinScore& goal, int slot) {
    // "3 / 10" is cut to "3 " and trimmed to 3. With no slash the whole text is read, and a text
    // that is no number counts as 0.
    const std::string counts = goal.GetNumberLeft(slot);
    const std::optional<int> have = Strings::ParseInt(Strings::Trim(counts.substr(0, counts.find('/'))));
    return Json::Object({{"have", have.value_or(0)}, {"need", goal.GetNumberTotal(slot)}});
}

Json DescribeGoals(const WinConditionList& goals) {
    Json slots = Json::Array();
    for (const Ref<AbstractWinCondition>& condition : goals.WinConditions()) {
        // A win condition that is not a WinScore gives a null reference, which ends the loop at
        // once and adds no slots.
        const Ref<WinScore> goal = condition.As<WinScore>();
        for (int slot = 0; goal && slot < goal->NumSlots(); ++slot) slots.Push(DescribeSlot(*goal, slot));
    }
    return slots;
}

void Board(Playtest&, const Arguments&, Json& answer) {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic || !logic->HasLevel()) throw std::runtime_error("no level is open");
    const std::optional<int> moves = LevelSight::MovesLeft();
    answer.Set("state", LevelSight::State());
    // A level without a limit of moves answers null, which keeps it apart from one with 0 moves
    // left.
    answer.Set("moves", moves ? Json(*moves) : Json());
    answer.Set("score", ScoreSystem::Instance()->Score());
    answer.Set("goals", DescribeGoals(*logic->winConditions));
    // A level can be open before its board has cells; the answer then holds an empty array.
    answer.Set("cells", LevelSight::HasBoard() ? DescribeCells(logic->Board()) : Json::Array());
}

const Command levelCommands[] = {
    {"level", "N | FILE.json | mixed SEED", Level},
    {"swap", "ROW COL ROW COL", SwapTiles},
    {"bot", "[greedy|random]", RunBot},
    {"audit", "greedy|random|monkey", Audit},
    {"until state", "CLASS", UntilState},
    {"until stable", "", UntilStable},
    {"board", "", Board},
};

}  // namespace
