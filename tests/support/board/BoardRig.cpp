/*
 * Turns boards drawn as text into levels, runs them on the board logic and reads the result back
 * as text. MakeLevel writes the drawing in the level format, LoadLevel removes the old board,
 * waits for the bundles and instantiates the logic, and BuildBoard comes after that. The waits run
 * frames through `step`, which the caller must set first. The queries work on whatever board the
 * singletons hold at the time.
 */
#include "support/board/BoardRig.h"

#include "board/goals/ScoreSystem.h"
#include "board/input/TileSwitchInput.h"
#include "board/moves/BoardShuffleController.h"
#include "content/ContentManagerController.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"

namespace {

using Grid = std::vector<std::vector<std::string>>;

/// In the order of the colour codes, from 2.
constexpr std::string_view colorLetters = "RGYPBO";

// Ties the suffix of a drawn tile to its kind and its number in the level format. LayoutText reads
// the table one way and SignOf the other, so a new row serves both.
struct Sign {
    std::string_view suffix;
    TileSpawnType kind;
    int tileCode;
};

constexpr Sign signs[] = {{"", TileSpawnType::NormalTile, 7},
                          {"-", TileSpawnType::RowDestroyTile, 10},
                          {"|", TileSpawnType::ColumnDestroyTile, 11},
                          {"*", TileSpawnType::BombTile, 12}};

// Looks for a fixed sign first, then for a colour letter with a known suffix. "Y|" has colour
// index 2 and tile code 11, so it becomes 11 * 100 + 2 + 2 = 1104; a plain "R" becomes 702. What
// fits neither, such as 120702, is passed on unchanged.
std::string LayoutText(const std::string& cell) {
    static const std::map<std::string, std::string> fixed{
        {"?", "1"}, {".", "1500"}, {"_", "0"}, {"X", "8"}, {"@", "1300"}};
    if (fixed.contains(cell)) return fixed.at(cell);
    // The cells come from SplitSkippingEmpty, so there is a first character to look at.
    const size_t color = colorLetters.find(cell.front());
    for (const Sign& sign : signs) {
        if (color != std::string_view::npos && cell.substr(1) == sign.suffix) {
            return std::to_string(sign.tileCode * 100 + static_cast<int>(color) + 2);
        }
    }
    return cell;
}

std::string SignOf(const Match3BoardPiece& cell) {
    const Ref<NormalTile> tile = cell.Tile();
    // Without a tile, a cell that is not empty is drawn as "."; an empty one is a hole, open if
    // tiles may fall through it.
    if (!tile) return !cell.IsEmpty() ? "." : cell.AllowsTileFalling() ? "_" : "X";
    const TileSpawnType kind = tile->Class().Kind();
    if (kind == TileSpawnType::ColorBombTile) return "@";
    const std::string className(tile->Class().Name());
    if (tile->TileColor() == TileColorType::None) return className;
    const std::string letter = EnumName(tile->TileColor()).substr(0, 1);
    // A coloured tile of a kind outside the table keeps its class name after the letter, so that a
    // picture still tells it from a plain one.
    const Sign* sign = std::ranges::find(signs, kind, &Sign::kind);
    return sign == std::end(signs) ? letter + ":" + className : letter + std::string(sign->suffix);
}

/// The rows, filled up with "0" to the size of `layout`.
Grid Padded(const BoardRows& rows, const Grid& layout) {
    Grid grid(layout.size());
    for (size_t row = 0; row < layout.size(); ++row) {
        if (row < rows.size()) grid[row] = Strings::SplitSkippingEmpty(rows[row], ' ');
        // This also cuts a row that is longer than the layout's, so the grids have the same shape.
        grid[row].resize(layout[row].size(), "0");
    }
    return grid;
}

// Works on translated cells, where "0" and "8" are the holes "_" and "X". A column that reads 8,
// 0, 1 from the top gets its spawner in row 2, and one with nothing but holes gets none. The first
// row sets the width, so the others must be at least as wide.
void AddTopSpawners(Grid& spawners, const Grid& layout) {
    for (size_t col = 0; col < layout.front().size(); ++col) {
        const auto top =
            std::ranges::find_if(layout, [&](const auto& row) { return row[col] != "0" && row[col] != "8"; });
        if (top != layout.end()) spawners[top - layout.begin()][col] = "#";
    }
}

std::string GridText(const Grid& grid) {
    std::vector<std::string> rows;
    for (const std::vector<std::string>& row : grid) rows.push_back(Strings::Join(row, ","));
    return Strings::Join(rows, ";");
}

/// Whether the tile, put on the cell next to its own, would lie in a run there.
bool WouldMatch(const NormalTile& tile, const Match3BoardPiece& target) {
    // Counts matching tiles outwards from the target. The tile itself ends the count, since it
    // still stands on the neighbouring cell that the swap would take it from.
    const auto countAlike = [&](LinkType direction) {
        int count = 0;
        for (Ref<NormalTile> next; (next = target.TileAt(direction, count + 1)); ++count) {
            if (next == &tile || !tile.IsMatchWith(*next)) break;
        }
        return count;
    };
    // Two alike on one axis make three with the tile. Both directions are added, so one on each
    // side is enough, while one to the left and one above are not.
    return countAlike(LinkType::Left) + countAlike(LinkType::Right) >= 2 ||
           countAlike(LinkType::Top) + countAlike(LinkType::Bottom) >= 2;
}

// The swap is judged before it happens, so each tile is tried on the cell where the other one
// stands now.
bool IsWorthSwapping(const NormalTile& a, const NormalTile& b) {
    const bool fires = (a.IsTriggerTile() && b.IsTriggerTile()) || (a.FiresWithAnyOrdinaryTile() && b.IsPlain()) ||
                       (b.FiresWithAnyOrdinaryTile() && a.IsPlain());
    return fires || WouldMatch(a, *b.BoardPiece()) || WouldMatch(b, *a.BoardPiece());
}

/// Such a tile, wide or tall, blocks each of its cells once, and points at only one of them.
bool IsUnderWideTile(const Match3BoardPiece& cell) {
    const Ref<NormalTile> tile = cell.Tile();
    const bool isWide =
        tile && std::ranges::any_of(sideLinkTypes, [&](LinkType side) { return cell.TileAt(side) == tile; });
    // Exactly one block is expected; a second one is somebody else's hold, and FindLooseEnds
    // should still report it.
    return isWide && tile->IsFixedInPlace() && tile->IsOnItsCell() && cell.BlockCount() == 1;
}

}  // namespace

LevelTexts BoardRig::MakeLevel(const BoardRows& rows, const BoardSetup& setup) {
    Grid layout;
    for (const std::string& row : rows) {
        layout.push_back(Strings::SplitSkippingEmpty(row, ' '));
        std::ranges::transform(layout.back(), layout.back().begin(), LayoutText);
    }
    Grid spawners = Padded(setup.spawners, layout);
    // Added last, so "#" replaces whatever the setup wrote for that cell.
    if (setup.refills) AddTopSpawners(spawners, layout);
    return {.name = "under test",
            .layout = GridText(layout),
            .spawners = GridText(spawners),
            .eligibleSpawners = GridText(Padded(setup.eligibleSpawners, layout)),
            .maxColors = std::to_string(setup.maxColors),
            .win = setup.win,
            .lose = setup.lose,
            .specials = setup.specials};
}

void BoardRig::LoadLevel(LevelTexts texts) {
    if (root) root->DestroyNow();
    // Set before the logic is instantiated, because CurrentLevelData hands this level to the
    // board.
    level = std::make_shared<LevelData>(std::move(texts));
    LoadBundles(level.get());
    movesSpent = 0;
    root = Instantiate("BoardLogic");
    // A refused level leaves a board without a level; the caller finds that out by asking HasLevel
    // before it builds.
    if (!Logic().HasLevel()) return;
    // The conditions belong to the new board, so each load has to subscribe again.
    Logic().loseConditions->OnNewMove.Subscribe([this] { ++movesSpent; });
    Factory().InitializeRandomGenericColors();
}

void BoardRig::LoadBundles(const LevelData* levelData) {
    const Ref<ContentManagerController> controller = ContentManagerController::Instance();
    controller->Object().KeepAcrossScenes();
    // Each of the two waits has its own 600 frames, which is 20 seconds at 30 frames a second.
    constexpr int framesAllowed = 600;
    for (int frame = 0; !controller->IsInitialized(); ++frame) {
        if (frame == framesAllowed) throw std::runtime_error("the content manager does not start");
        step();
    }
    // As the game does for the level scene.
    std::vector<std::string> bundles = {"game", "game_assets"};
    // Without a level, the common bundles and the default character are loaded.
    if (levelData) std::ranges::copy(levelData->GetLevelAssetBundles(), std::back_inserter(bundles));
    bundles.emplace_back("itemsprites");
    bundles.emplace_back(levelData && levelData->Texts().avatar == "Growlen" ? "char_growlen" : "char_odrey");
    bundles.insert(bundles.end(), extraBundles.begin(), extraBundles.end());
    TaskEnumerator load = QuillaryAssetBundleManager::Instance()->LoadAssetBundles(bundles, "Game", true);
    for (int frame = 0; load.Advance(); ++frame) {
        if (frame == framesAllowed) throw std::runtime_error("the level's bundles do not load");
        step();
    }
    // That the task has ended does not prove that the bundles are there. Failing here names them,
    // where a missing template would show up much later.
    if (!QuillaryAssetBundleManager::Instance()->AreAssetBundlesAvailable(bundles, true)) {
        throw std::runtime_error("the level's bundles are missing: " + Strings::Join(bundles, ", "));
    }
}

void BoardRig::BuildBoard() { Logic().InitComponent(); }

int BoardRig::Score() { return ScoreSystem::Instance()->Score(); }

BoardRows BoardRig::Picture() {
    BoardRows rows(Logic().Board().NumRows());
    for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells()) {
        std::string& row = rows[cell->BoardPosition().row];
        // Cells are appended as they come, so a row reads correctly because the board lists its
        // cells from left to right.
        row += (row.empty() ? "" : " ") + SignOf(*cell);
    }
    return rows;
}

// A stable board is not enough: a check may be under way, a lock may be held, or a tile may still
// be moving.
bool BoardRig::IsSettled() {
    const auto isAtRest = [](const Ref<Match3BoardPiece>& cell) {
        return !cell->HasTile() || cell->Tile()->IsAtRest();
    };
    return Logic().IsBoardStable() && !Logic().IsCheckingStableBoard() && Logic().UnstableLock() == 0 &&
           std::ranges::all_of(Logic().Board().Cells(), isAtRest);
}

std::vector<BoardRig::Move> BoardRig::FindMoves() {
    std::vector<Move> moves;
    for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells()) {
        for (const Ref<Match3BoardPiece>& other : cell->SideNeighbors()) {
            if (cell->HasTile() && Logic().CanMoveTile(*cell->Tile(), other) &&
                IsWorthSwapping(*cell->Tile(), *other->Tile())) {
                // A swap is listed from the cell where it starts, so the same pair may appear
                // twice, once from each end.
                moves.push_back({cell->BoardPosition(), other->BoardPosition()});
            }
        }
    }
    return moves;
}

std::vector<std::string> BoardRig::FindLooseEnds() {
    std::vector<std::string> looseEnds;
    // Collects instead of stopping, so that one call reports all the faults, each as a phrase like
    // "the board is held".
    const auto expect = [&](bool holds, std::string_view where, std::string_view otherwise) {
        if (!holds) looseEnds.push_back(fmt::format("{} {}", where, otherwise));
    };
    expect(Logic().UnstableLock() == 0, "the board", "is held");
    // When the game is over, the input may rightly be off.
    expect(Logic().IsGameOver() || TileSwitchInput::Instance()->Object().IsActiveSelf(), "the input", "is held");
    for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells()) {
        // The cells under a wide tile would fail the checks below by design, being blocked and,
        // but for one, not pointed at.
        if (IsUnderWideTile(*cell)) continue;
        const std::string label = cell->BoardPosition().Label();
        expect(cell->BlockCount() == 0 && cell->LockCount() == 0, label, "is held");
        if (const Ref<NormalTile> tile = cell->Tile()) {
            expect(tile->BoardPiece() == cell, label, "has a tile that points at another cell");
            // The tolerance allows for rounding at the end of a fall.
            expect(glm::distance(Vec2(tile->LocalPosition()), Vec2(cell->LocalPosition())) < 0.01f, label,
                   "has a tile that stands elsewhere");
            expect(tile->IsAtRest() && !tile->IsBrimora() && tile->IsEnabled(), label, "has a tile that is busy");
        }
    }
    // The loop above goes by cells and cannot see a tile that no cell holds, so this one goes by
    // tiles. Those being destroyed have rightly left their cells.
    for (const Ref<NormalTile>& tile : Factory().GetComponentsInChildren<NormalTile>()) {
        expect(tile->IsOnItsCell() || tile->IsDestroying(), tile->Object().Name(), "is on no cell");
    }
    return looseEnds;
}
