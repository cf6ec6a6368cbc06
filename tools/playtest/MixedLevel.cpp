/*
 * Draws a random level as JSON from a seed: it picks a few feature families from a table, lays
 * them over a board of cells, and writes the cells out as text grids beside the goals and
 * specials. Draw chooses the families once, then has LayOut build a new Draft until the caller's
 * check accepts one. LayOut digs holes first, then places the special tiles, the families in turn,
 * and the spawners last. The lay functions share the Draft, reading which cells are free and
 * appending placement items. Every draw comes from one RandomSource, so adding or reordering draws
 * changes what a seed yields.
 */
#include "playtest/MixedLevel.h"

#include "board/goals/WinConditionList.h"
#include "board/level_text/LevelData.h"

namespace {

// FreePlaces takes a cell only while its tile still has this value, so a scattered tile keeps
// later placements away.
constexpr int plainTile = 1;
constexpr int shortestSide = 5;
// Bounds both the walks that LayString tries and the layouts that Draw tries.
constexpr int mostAttempts = 200;

// What one board position contributes to the three grids. Things placed by an item of "specials"
// do not show up in its layout value.
struct Cell {
    std::string Layout() const {
        // A hole replaces the whole value, so a mark, ground or tile on that cell is not written.
        // Otherwise the halves are added: ground 110000 and tile 1401 give "111401", and a plain
        // cell marked "2A" gives "2A+1". The sum keeps both readable because the grounds used here
        // are multiples of 10000 and the tiles are smaller than that.
        if (hole) return std::to_string(*hole);
        return (mark.empty() ? "" : mark + "+") + std::to_string(ground + tile);
    }

    // The layout value of the hole, 0 or 8 as DigHoles picks it. Unset means that the cell is
    // open.
    std::optional<int> hole;
    // Written in front of the value, for a teleporter end or a numbered light. An empty mark is
    // one of the conditions for a free cell.
    std::string mark;
    /// The two halves of a layout value: the kind of cell, and the tile on it.
    int ground = 0;
    int tile = plainTile;
    // LayExits changes this to "D" and PlaceSpawners to "#"; it stays "0" where neither has
    // written.
    std::string spawner = "0";
    // Filled by PlaceSpawners with the tiles that the chosen families send in, and turned into
    // text by EligibleText.
    std::vector<std::string> eligible;
    /// An item of "specials" puts something here.
    bool isTaken = false;
};

/// A board in the making, on which one family may land on another.
struct Draft {
    // Whole-number ranges leave out their upper bound, as the indexing in Pick needs, so the + 1
    // lets a side reach the maximum itself.
    explicit Draft(RandomSource& random)
        : random(random),
          rows(random.Range(shortestSide, LevelData::MAX_BOARD_HEIGHT + 1)),
          columns(random.Range(shortestSide, LevelData::MAX_BOARD_WIDTH + 1)),
          cells(rows * columns) {}

    Cell& At(int row, int col) { return cells[row * columns + col]; }
    bool Chance(float probability) { return random.Value() < probability; }
    template <class Item>
    const Item& Pick(const std::vector<Item>& items) {
        // The list must not be empty, as there would be no index to draw.
        return items[random.Range(0, static_cast<int>(items.size()))];
    }

    // Draws again on a hole, so at least one cell has to be open. Nothing else is checked: the
    // cell may already be marked, taken or covered by another family.
    Cell& AnyCell() {
        Cell& cell = cells[random.Range(0, rows * columns)];
        return cell.hole ? AnyCell() : cell;
    }

    /// From the top down, without the holes.
    std::vector<Cell*> Column(int col) {
        // The pointers lead into `cells`, which keeps its size after construction, so they stay
        // valid as long as the draft. A column of holes gives an empty list, which callers must
        // expect before using front() or back().
        std::vector<Cell*> column;
        for (int row = 0; row < rows; ++row) {
            if (!At(row, col).hole) column.push_back(&At(row, col));
        }
        return column;
    }

    RandomSource& random;
    // The order of these members matters. They are initialised as declared, and the size of
    // `cells` is computed from both sides, which are themselves drawn from `random`.
    const int rows;
    const int columns;
    std::vector<Cell> cells;
    /// Items of "specials" that put things on given cells.
    std::vector<std::string> placements;
};

// Lays a closed ring of belt cells, clockwise around a random rectangle. Only `ground` is written,
// so tiles and marks already on those cells ride on the belt.
void LayBelt(Draft& draft) {
    constexpr int up = 210000, right = 220000, down = 230000, left = 240000;
    // The upper bounds leave room for a second row and column, so the rectangle is at least 2 by
    // 2. With 5 rows, top is 0 to 3 and bottom is top + 1 to 4.
    const int top = draft.random.Range(0, draft.rows - 1);
    const int bottom = draft.random.Range(top + 1, draft.rows);
    const int first = draft.random.Range(0, draft.columns - 1);
    const int last = draft.random.Range(first + 1, draft.columns);
    const auto lay = [&](int row, int col, int direction) {
        // A hole would break the ring, so it is filled in. This can change which cell is the top
        // one of a column, and PlaceSpawners therefore has to run after the families.
        draft.At(row, col).hole.reset();
        draft.At(row, col).ground = direction;
    };
    // Each loop leaves one corner to another side, so no corner is written twice. For rows 1 to 3
    // and columns 2 to 4, the top gets (1,2) and (1,3), the right side (1,4) and (2,4), the bottom
    // (3,4) and (3,3), and the left side (3,2) and (2,2).
    for (int col = first; col < last; ++col) {
        lay(top, col, right);
        lay(bottom, col + 1, left);
    }
    for (int row = top; row < bottom; ++row) {
        lay(row, last, down);
        lay(row + 1, first, up);
    }
}

// Tries one to three numbered pairs, each with an "A" cell and a "B" cell anywhere on the open
// board.
void LayTeleporters(Draft& draft) {
    for (int pair = draft.random.Range(1, 4); pair > 0; --pair) {
        Cell& entry = draft.AnyCell();
        Cell& exit = draft.AnyCell();
        // A pair that draws one cell twice, or a cell with a mark, is dropped and not drawn again.
        // Numbers can thus have gaps: of pairs 3, 2 and 1, only 3 and 1 may remain.
        if (&entry == &exit || !entry.mark.empty() || !exit.mark.empty()) continue;
        entry.mark = fmt::format("{}A", pair);
        exit.mark = fmt::format("{}B", pair);
    }
}

// Gives about four in five columns an exit in their lowest open cell. Several families call this,
// and each call gives the remaining columns another chance.
void LayExits(Draft& draft) {
    for (int col = 0; col < draft.columns; ++col) {
        const std::vector<Cell*> column = draft.Column(col);
        if (!column.empty() && draft.Chance(0.8f)) column.back()->spawner = "D";
    }
}

/// Plain cells with plain tiles, in no order, for what goes onto a cell by an item of "specials".
std::vector<std::pair<int, int>> FreePlaces(Draft& draft) {
    // The list is a snapshot. Callers that go on using it after marking cells have to check again,
    // while a new call sees what earlier families have taken.
    std::vector<std::pair<int, int>> places;
    for (int row = 0; row < draft.rows; ++row) {
        for (int col = 0; col < draft.columns; ++col) {
            const Cell& cell = draft.At(row, col);
            if (!cell.hole && cell.ground == 0 && cell.tile == plainTile && cell.mark.empty() && !cell.isTaken)
                places.emplace_back(row, col);
        }
    }
    // Shuffles from the back, swapping each entry with one at or before it. The draws come from
    // the draft's own source, which keeps the order tied to the seed, and callers can simply take
    // places from the front.
    for (size_t index = places.size(); index > 1; --index) {
        std::swap(places[index - 1], places[draft.random.Range(0, static_cast<int>(index))]);
    }
    return places;
}

void LayHearts(Draft& draft) {
    std::vector<std::pair<int, int>> places = FreePlaces(draft);
    // Both counts are capped by what is free, hearts first. With two free places and a draw of
    // three hearts, there are two hearts and no marks; with no free place both counts are 0 and
    // the loop does not run.
    const int hearts = std::min<int>(draft.random.Range(1, 4), std::ssize(places));
    const int marks = std::min<int>(draft.random.Range(1, 5), std::ssize(places) - hearts);
    for (int index = 0; index < hearts + marks; ++index) {
        const auto [row, col] = places[index];
        draft.placements.push_back(index < hearts ? fmt::format("Tile({},{},BrimoraHeartTile,None)", row, col)
                                                  : fmt::format("Cell({},{},BrimoraHeartSpawnPiece)", row, col));
        // The placement is only text in a list, so this flag is what tells FreePlaces that the
        // cell is in use.
        draft.At(row, col).isTaken = true;
    }
}

void LayWindows(Draft& draft) {
    std::vector<std::pair<int, int>> places = FreePlaces(draft);
    // One or two windows, or as many as there are free places.
    const int windows = std::min<int>(draft.random.Range(1, 3), std::ssize(places));
    for (int index = 0; index < windows; ++index) {
        const auto [row, col] = places[index];
        draft.placements.push_back(fmt::format("Tile({},{},WindowTile,None)", row, col));
        draft.At(row, col).isTaken = true;
    }
}

// Lays mist in a square of up to 5 by 5 around a random source cell, using only the free places in
// it. The source is covered for certain and each other cell with a chance of one in five; the rest
// get the clear piece.
void LayMist(Draft& draft) {
    const std::vector<std::pair<int, int>> places = FreePlaces(draft);
    if (places.empty()) return;
    // The list is shuffled, so its first entry is a random free place.
    const auto [sourceRow, sourceCol] = places.front();
    for (const auto& [row, col] : places) {
        if (std::abs(row - sourceRow) > 2 || std::abs(col - sourceCol) > 2) continue;
        const bool isSource = row == sourceRow && col == sourceCol;
        const bool isCovered = isSource || draft.Chance(0.2f);
        draft.placements.push_back(
            fmt::format("Cell({},{},{})", row, col, isCovered ? "MistBoardPiece" : "MistClearBoardPiece"));
        draft.At(row, col).isTaken = true;
    }
    // The source cell gets two items, its covered piece from the loop and this tile, with the
    // piece earlier in the list.
    draft.placements.push_back(fmt::format("Tile({},{},MistTile,None)", sourceRow, sourceCol));
}

void LayCounters(Draft& draft) {
    const std::vector<std::pair<int, int>> places = FreePlaces(draft);
    // Two to five counters, fewer if the board is too full.
    const int counters = std::min<int>(draft.random.Range(2, 6), std::ssize(places));
    for (int index = 0; index < counters; ++index) {
        const auto [row, col] = places[index];
        draft.placements.push_back(fmt::format("Cell({},{},MatchCounterBoardPiece)", row, col));
        draft.At(row, col).isTaken = true;
    }
}

/// Up to `most` tiles of a kind that only an item of "specials" puts on the board, each on a free cell of its own.
void PlaceTiles(Draft& draft, std::string_view kind, std::string_view color, int most) {
    const std::vector<std::pair<int, int>> places = FreePlaces(draft);
    // The + 1 makes `most` itself possible, and the cap keeps `index` inside the list. With no
    // free place the count is 0 and nothing is added.
    const int count = std::min<int>(draft.random.Range(1, most + 1), std::ssize(places));
    for (int index = 0; index < count; ++index) {
        const auto [row, col] = places[index];
        draft.placements.push_back(fmt::format("Tile({},{},{},{})", row, col, kind, color));
        draft.At(row, col).isTaken = true;
    }
}

void LayLights(Draft& draft) {
    const std::vector<std::pair<int, int>> places = FreePlaces(draft);
    const int lights = std::min<int>(3, std::ssize(places));
    // Numbers run from 1 without gaps because the count is fixed before the loop. The first light
    // is written to the layout as "1CL+2600".
    for (int number = 1; number <= lights; ++number) {
        const auto [row, col] = places[number - 1];
        Cell& cell = draft.At(row, col);
        cell.mark = fmt::format("{}CL", number);
        cell.tile = 2600;
        cell.isTaken = true;
    }
}

/// Honey on a few plain cells.
void LayHoneyCells(Draft& draft) {
    const std::vector<std::pair<int, int>> places = FreePlaces(draft);
    const int cells = std::min<int>(draft.random.Range(3, 7), std::ssize(places));
    for (int index = 0; index < cells; ++index) {
        const auto [row, col] = places[index];
        draft.placements.push_back(fmt::format("Cell({},{},HoneyBoardPiece)", row, col));
        draft.At(row, col).isTaken = true;
    }
}

/// One or two Frimble piles, each with a cell or two that it may move to.
void LayFrimblePiles(Draft& draft) {
    const std::vector<std::pair<int, int>> places = FreePlaces(draft);
    // Each pile uses three places in a row from the list, so the count is capped at a third of it.
    // Pile 0 reads entries 0 to 2 and pile 1 entries 3 to 5; with fewer than three places there is
    // none.
    const int piles = std::min<int>(draft.random.Range(1, 3), std::ssize(places) / 3);
    for (int index = 0; index < piles; ++index) {
        const auto [row, col] = places[3 * index];
        draft.placements.push_back(fmt::format("Tile({},{},FrimblePileTile,None)", row, col));
        draft.At(row, col).isTaken = true;
        // The two target cells are not marked as taken, so a later family may still put something
        // there.
        const auto [toRow, toCol] = places[3 * index + 1];
        const auto [backRow, backCol] = places[3 * index + 2];
        draft.placements.push_back(
            fmt::format("FrimblePileMoves({},{},{},{},{},{})", row, col, toRow, toCol, backRow, backCol));
    }
}

/// Exits for the cones that miss, and a basket on two plain cells side by side in the bottom row, if there are two.
void LayBasket(Draft& draft) {
    LayExits(draft);
    const int row = draft.rows - 1;
    const auto isFree = [&](int col) {
        const Cell& cell = draft.At(row, col);
        return !cell.hole && cell.ground == 0 && cell.tile == plainTile && cell.mark.empty() && !cell.isTaken;
    };
    // Takes the first free pair from the left. The item names only the left cell, but both are
    // marked so that nothing is placed under the basket's right half. Without a pair, the exits
    // laid above remain.
    for (int col = 0; col + 1 < draft.columns; ++col) {
        if (!isFree(col) || !isFree(col + 1)) continue;
        draft.placements.push_back(fmt::format("Tile({},{},BasketPineConesTile,None)", row, col));
        draft.At(row, col).isTaken = draft.At(row, col + 1).isTaken = true;
        return;
    }
}

/// A carrot basket or two on free plain cells.
void LayCarrotBaskets(Draft& draft) {
    const std::vector<std::pair<int, int>> places = FreePlaces(draft);
    const int baskets = std::min<int>(draft.random.Range(1, 3), std::ssize(places));
    for (int index = 0; index < baskets; ++index) {
        const auto [row, col] = places[index];
        draft.placements.push_back(fmt::format("Tile({},{},FrimblesCarrotBagTile,None)", row, col));
        draft.At(row, col).isTaken = true;
    }
}

void LayGiftBoxes(Draft& draft) { PlaceTiles(draft, "GiftBoxTile", "None", 2); }
/// A recipe card on two free plain cells, one above the other, if there are two.
void LayRecipe(Draft& draft) {
    const auto isFree = [&](int row, int col) {
        const Cell& cell = draft.At(row, col);
        return !cell.hole && cell.ground == 0 && cell.tile == plainTile && cell.mark.empty() && !cell.isTaken;
    };
    for (const auto& [row, col] : FreePlaces(draft)) {
        // The place itself comes from a fresh list and is known to be free, so only the cell below
        // needs checking. The row is compared first because At does no bounds check.
        if (row + 1 >= draft.rows || !isFree(row + 1, col)) continue;
        draft.placements.push_back(fmt::format("Tile({},{},RecipeTile,None)", row, col));
        draft.At(row, col).isTaken = draft.At(row + 1, col).isTaken = true;
        return;
    }
}

/// An ice-cream cone on two free plain cells, one above the other, and a few scoops.
void LayCone(Draft& draft) {
    const auto isFree = [&](int row, int col) {
        const Cell& cell = draft.At(row, col);
        return !cell.hole && cell.ground == 0 && cell.tile == plainTile && cell.mark.empty() && !cell.isTaken;
    };
    for (const auto& [row, col] : FreePlaces(draft)) {
        // The item names the lower cell of the cone and the other half lies above it, the reverse
        // of LayRecipe. Row 0 has nothing above, so it is skipped before At is called.
        if (row < 1 || !isFree(row - 1, col)) continue;
        draft.placements.push_back(fmt::format("Tile({},{},IceCreamConeTile,None)", row, col));
        draft.At(row, col).isTaken = draft.At(row - 1, col).isTaken = true;
        // Must follow the marking of the cone's cells: PlaceTiles asks for free places anew and
        // would otherwise be able to put a scoop on the cone.
        PlaceTiles(draft, "IceCreamScoopTile", "Red", 2);
        return;
    }
}

void LayTrollCrystals(Draft& draft) { PlaceTiles(draft, "TrollCrystalTile", "Random", 3); }
void LayGeysers(Draft& draft) { PlaceTiles(draft, "GeyserTile", "None", 3); }
void LayIceBlasts(Draft& draft) { PlaceTiles(draft, "IceBlastTile", "None", 2); }
void LayLanterns(Draft& draft) { PlaceTiles(draft, "LightTile", "None", 3); }

// Flowers and trees.
void LayRoses(Draft& draft) { PlaceTiles(draft, "RoseTile", "None", 3); }
void LayRainbowFlowers(Draft& draft) { PlaceTiles(draft, "RainbowFlowerTile", "Random", 4); }
void LaySunflowers(Draft& draft) { PlaceTiles(draft, "SunflowerTile", "None", 3); }
void LayFruitTrees(Draft& draft) { PlaceTiles(draft, "FruitTreeTile", "None", 2); }
void LayPushers(Draft& draft) { PlaceTiles(draft, "PusherTile", "None", 3); }

/// A horn or two, each on three free cells in an L, turned at random.
void LayHorns(Draft& draft) {
    // One way to turn a horn. `middle` and `end` are row and column offsets from the cell named in
    // the item, and kind and color together tell the turns apart.
    struct Turn {
        std::string_view kind;
        std::string_view color;
        std::pair<int, int> middle;
        std::pair<int, int> end;
    };
    // A horn at (2,3) with the first entry covers (2,3), (3,3) and (3,4).
    static const std::vector<Turn> turns{
        {"BlowHornTile", "Red", {1, 0}, {1, 1}},          {"BlowHornTile", "Green", {1, 0}, {1, -1}},
        {"BlowHornTile", "Blue", {0, -1}, {1, -1}},       {"BlowHornTile", "Yellow", {0, -1}, {-1, -1}},
        {"BlowHornTile", "Orange", {-1, 0}, {-1, -1}},    {"BlowHornTile", "Purple", {-1, 0}, {-1, 1}},
        {"BlowHornTileExtended", "Red", {0, 1}, {-1, 1}}, {"BlowHornTileExtended", "Green", {0, 1}, {1, 1}},
    };
    const auto isFree = [&](int row, int col) {
        // Offsets can lead off any side of the board, so the bounds are tested before At turns the
        // position into an index.
        if (row < 0 || col < 0 || row >= draft.rows || col >= draft.columns) return false;
        const Cell& cell = draft.At(row, col);
        return !cell.hole && cell.ground == 0 && cell.tile == plainTile && cell.mark.empty() && !cell.isTaken;
    };
    int horns = draft.random.Range(1, 3);
    for (const auto& [row, col] : FreePlaces(draft)) {
        if (horns == 0) return;
        const Turn& turn = draft.Pick(turns);
        const auto [middleRow, middleCol] = std::pair{row + turn.middle.first, col + turn.middle.second};
        const auto [endRow, endCol] = std::pair{row + turn.end.first, col + turn.end.second};
        // The starting cell is checked again because an earlier horn may have taken it since the
        // list was made. A place where the drawn turn does not fit is passed over, without trying
        // another turn, so fewer horns than drawn may result.
        if (!isFree(row, col) || !isFree(middleRow, middleCol) || !isFree(endRow, endCol)) continue;
        draft.placements.push_back(fmt::format("Tile({},{},{},{})", row, col, turn.kind, turn.color));
        draft.At(row, col).isTaken = draft.At(middleRow, middleCol).isTaken = draft.At(endRow, endCol).isTaken = true;
        --horns;
    }
}

/// A string that wanders from a random cell over free neighbours, for as long as it finds one.
void LayString(Draft& draft) {
    // Walks that end with fewer than three cells are thrown away and started afresh elsewhere. If
    // no attempt gets that far, the level has no string item.
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        int row = draft.random.Range(0, draft.rows), col = draft.random.Range(0, draft.columns);
        std::vector<std::pair<int, int>> path;
        const int length = draft.random.Range(3, 13);
        while (std::ssize(path) < length) {
            // Only the board's edge, a hole or the path itself ends a walk early. Tiles and taken
            // cells do not, and the string does not mark its own cells as taken.
            if (row < 0 || col < 0 || row >= draft.rows || col >= draft.columns || draft.At(row, col).hole ||
                std::ranges::find(path, std::pair{row, col}) != path.end())
                break;
            path.emplace_back(row, col);
            const int side = draft.random.Range(0, 4);
            // One draw decides the step, so exactly one of row and column changes and neighbours
            // on the path share a side.
            row += side == 0 ? -1 : side == 1 ? 1 : 0;
            col += side == 2 ? -1 : side == 3 ? 1 : 0;
        }
        // An early end is fine from three cells on: a walk meant for seven that meets a hole after
        // four is kept with four.
        if (path.size() < 3) continue;
        std::vector<std::string> cells;
        for (const auto& [r, c] : path) cells.push_back(fmt::format("{},{}", r, c));
        draft.placements.push_back("String(" + Strings::Join(cells, ",") + ")");
        return;
    }
}

/// A set of two to four slot boxes on free plain cells side by side, its start box on the left.
void LaySlotBoxes(Draft& draft) {
    const std::vector<std::pair<int, int>> places = FreePlaces(draft);
    const auto isFree = [&](int row, int col) {
        // Searching the snapshot is enough because the function returns after its first set,
        // before the list could go stale.
        return std::ranges::find(places, std::pair{row, col}) != places.end();
    };
    for (const auto& [row, first] : places) {
        const int length = draft.random.Range(2, 5);
        int last = first;
        while (last + 1 < draft.columns && last - first + 1 < length && isFree(row, last + 1)) ++last;
        // A single box is no set, so the next place is tried with a new length. If a length of 4
        // is drawn at column 2 and only column 3 is free beside it, the set covers columns 2 and
        // 3.
        if (last == first) continue;
        for (int col = first; col <= last; ++col) {
            draft.placements.push_back(
                fmt::format("Cell({},{},{})", row, col, col == first ? "SlotBoxStartBoardPiece" : "SlotBoxBoardPiece"));
            draft.At(row, col).isTaken = true;
        }
        return;
    }
}

/// An ice statue on a free cell, and two to four free cells for it to move to.
void LayIceStatue(Draft& draft) {
    const std::vector<std::pair<int, int>> places = FreePlaces(draft);
    // One place is kept back for the statue itself. With three free places and a draw of four
    // there are two points; with one place or none the result is below 1 and nothing is laid.
    const int points = std::min<int>(draft.random.Range(2, 5), std::ssize(places) - 1);
    if (points < 1) return;
    std::vector<std::string> cells;
    // Entry 0 is the statue and entries 1 to `points` are its targets, hence the <= in the
    // condition. All are marked as taken.
    for (int index = 0; index <= points; ++index) {
        const auto [row, col] = places[index];
        draft.At(row, col).isTaken = true;
        if (index == 0) {
            draft.placements.push_back(fmt::format("Tile({},{},IceStatueTile,None)", row, col));
        } else {
            cells.push_back(fmt::format("{},{}", row, col));
        }
    }
    draft.placements.push_back("IceStatueController(Random," + Strings::Join(cells, ",") + ")");
}

/// Up to two trees, each on a free cell and the free cell above it, with a few cells near it for its gifts, and
/// their controller if there is room for one.
void LayTrees(Draft& draft) {
    const auto isFree = [&](int row, int col) {
        const Cell& cell = draft.At(row, col);
        return !cell.hole && cell.ground == 0 && cell.tile == plainTile && cell.mark.empty() && !cell.isTaken;
    };
    const int most = draft.random.Range(1, 3);
    int trees = 0;
    for (const auto& [row, col] : FreePlaces(draft)) {
        if (trees == most) break;
        // The list does not change as trees are placed, so both cells are checked each time; the
        // second tree must not overlap the first.
        if (row == 0 || !isFree(row, col) || !isFree(row - 1, col)) continue;
        std::string item = fmt::format("OrnamentTree({},{}", row, col);
        // The cells left and right of the trunk join the item if they are on the board. A tree at
        // (4,0) gives "OrnamentTree(4,0,4,1)", one at (4,3) gives "OrnamentTree(4,3,4,2,4,4)".
        // They are neither checked for being free nor marked.
        for (int side : {-1, 1}) {
            if (col + side >= 0 && col + side < draft.columns) item += fmt::format(",{},{}", row, col + side);
        }
        draft.placements.push_back(item + ")");
        draft.At(row, col).isTaken = draft.At(row - 1, col).isTaken = true;
        ++trees;
    }
    // Added once for all the trees, and only after the loop has shown that there is one.
    if (trees > 0) draft.placements.push_back("OrnamentTreeController(30,30,25,15)");
}

// One feature as data: values to scatter, texts for the level's goals and specials, and a function
// for what needs more care. Place uses the first and last, LayOut and Goals the texts. A field
// left empty is skipped.
struct Family {
    /// Kinds of cell and tiles, as layout values. Up to `most` are scattered over the board.
    std::vector<int> grounds = {};
    // Scattered separately from the grounds, on cells of their own drawing.
    std::vector<int> tiles = {};
    int most = 8;
    // Holds one or more goals already joined with ";". Goals appends the text whole or leaves it
    // out.
    std::string goal = {};
    // Added to the level even if the family's goal is left out. It may hold several items joined
    // with ";".
    std::string specials = {};
    /// The tile that its goal sends in through the spawners.
    std::string sentIn = {};
    /// What cannot be scattered.
    void (*lay)(Draft&) = nullptr;
    /// The family cannot be played without its goal.
    bool needsGoal = false;
};

// The order here is the order of laying. Scattering overwrites what is on a cell, so later entries
// win over earlier ones, while functions that ask FreePlaces avoid what was laid before them.
const std::vector<Family> families{
    {.grounds = {110000, 120000, 150000}, .most = 30, .goal = "Frost(1)"},
    {.grounds = {310000, 330000}, .most = 30},
    {.grounds = {310000}, .most = 120, .goal = "Lions(2)", .specials = "LionsSpawnController(2,1,0)"},
    {.tiles = {201, 301, 601}, .goal = "Shield"},
    {.tiles = {1701}, .most = 5, .goal = "StoneTrapper(1)"},
    {.tiles = {101}},
    {.tiles = {1401}, .most = 5},
    {.tiles = {902}, .most = 3, .goal = "Drop(3,1,3);Carrot(3)", .sentIn = "902", .lay = LayExits},
    {.tiles = {1801}, .most = 3, .goal = "RoseBlossom(4,3)", .sentIn = "1801", .lay = LayExits},
    {.tiles = {1901}, .most = 3, .goal = "Fire(1)"},
    {.tiles = {2501}, .most = 2},
    {.tiles = {2001}, .most = 5},
    {.lay = LayBelt},
    {.lay = LayTeleporters},

    {.goal = "BrimoraHeart(3)", .specials = "BrimoraHeartSpawnController", .lay = LayHearts},
    {.grounds = {100000},
     .most = 20,
     .goal = "Window(1)",
     .specials = "WindowTileSpawnController(1);Spawnable(WindowTile,None)",
     .lay = LayWindows},
    {.grounds = {100000}, .most = 20, .goal = "Blizzard(1)", .specials = "BlizzardEffect(3,2,2)"},
    {.lay = LayMist},
    {.lay = LayCounters},

    {.most = 0, .goal = "TrollCrystal(1)", .lay = LayTrollCrystals},
    {.most = 0, .goal = "Geyser(2)", .lay = LayGeysers},
    {.most = 0, .goal = "IceBlast(2)", .lay = LayIceBlasts},

    // Covers, the second half.
    {.most = 0, .goal = "StringGift(3)", .lay = LayString},
    {.most = 0, .goal = "SlotBoxes(1)", .lay = LaySlotBoxes},
    {.most = 0, .goal = "IceStatues(1)", .lay = LayIceStatue, .needsGoal = true},
    {.most = 0, .specials = "HalloweenDarknessController", .lay = LayLanterns},

    {.goal = "SnowBalls(2)", .specials = "SnowBallController(3,1,1,50,0,2,-1,3);Spawnable(SnowBallTile,None)"},
    {.goal = "Walkers(3,2,70,4,0,4,2,4,4)"},
    {.goal = "Wolves(3,2)"},
    {.goal = "Honey(3)",
     .specials = "HoneyBeeController(2,1,1,60,0,1,-1,3);Spawnable(BeeTile,None)",
     .lay = LayHoneyCells},
    {.goal = "Frimmies(4)", .specials = "VeylaMagicTileController(2,1,1,60,0,1,-1,3);Spawnable(VeylaMagicTile,None)"},
    {.goal = "PineCones(2)",
     .specials = "PineConeSpawnController(2,60);Spawnable(PineConeTile,None)",
     .lay = LayBasket},
    {.goal = "TrollPairs(4)", .specials = "TrollPairsController(6,2,1,60,0,1,-1,3);Spawnable(TrollPairsTile,Random)"},

    // Objects.
    {.tiles = {2800}, .most = 6, .goal = "Balloons(2)"},
    {.tiles = {2701},
     .most = 8,
     .goal = "Ornaments(3)",
     .specials = "ChristmasBallsController(6,60,2701)",
     .sentIn = "2701"},
    {.tiles = {1608}, .most = 4, .specials = "SunTileSpawnController(3,40)", .sentIn = "1608"},
    {.goal = "Candles(2)", .specials = "ChristmasLightsController", .lay = LayLights},
    {.tiles = {2408}, .most = 3, .goal = "Cakes(6)"},
    {.tiles = {2308}, .most = 3, .goal = "Bowls(1,4)", .sentIn = "2201"},
    {.tiles = {2101},
     .most = 3,
     .goal = "Ghost(Red,1)",
     .specials = "ColorEaterTileSpawnController(2,False,GenericColor1,GenericColor2)"},

    // Ornament trees and gift boxes.
    {.goal = "TreeGifts(2)", .lay = LayTrees},
    {.specials = "GiftBoxSpawnController(2,4,2,None,1,1|1|1001|1101|1201);Spawnable(GiftBoxTile,None)",
     .lay = LayGiftBoxes},
    // Flowers and trees.
    {.most = 0, .goal = "Roses(1)", .lay = LayRoses},
    {.most = 0, .goal = "RainbowFlowers(1)", .lay = LayRainbowFlowers},
    {.most = 0,
     .goal = "Sunflowers(2)",
     .specials = "SunflowerController(2,1,1,50,0,2,-1,6);Spawnable(SunflowerTile,None)",
     .lay = LaySunflowers},
    {.most = 0, .goal = "Apples(1)", .lay = LayFruitTrees},
    // Objects that carry others.
    {.lay = LayPushers},
    {.lay = LayHorns},
    // Objects II.
    {.goal = "Stars(4)", .specials = "StarTileController(6,2,1,70,0,1,-1,2);Spawnable(StarTile,None)"},
    {.tiles = {2901}, .most = 3, .goal = "Fireworks(1)"},
    {.goal = "Recipes(1)", .lay = LayRecipe},
    {.goal = "Cones(1)",
     .specials = "IceCreamScoopController(4,2,1,100,0,1,-1,2);Spawnable(IceCreamScoopTile,Random)",
     .lay = LayCone},
    // Creatures of the piles.
    {.most = 0, .lay = LayFrimblePiles},
    {.most = 0, .goal = "FrimbleCarrots(3)", .specials = "FrimblesCarrotController(5,2)", .lay = LayCarrotBaskets},
    {.goal = "Grumbolts(2)",
     .specials = "GrumboltTileSpawnController(1);Spawnable(GrumboltTile,None)",
     .lay = LayExits},
};

// Placed in each layout before the chosen families, which may therefore cover some of these tiles.
const Family specialTiles{.tiles = {1001, 1101, 1201, 1308}, .most = 7};

/// In the order of the table, so that no ground is scattered over a belt.
std::vector<Family> ChooseFamilies(RandomSource& random) {
    std::vector<Family> chosen = families;
    // Three to six families. Erasing random entries from a copy, rather than picking some, keeps
    // the survivors in table order and rules out choosing one twice.
    const int count = random.Range(3, 7);
    while (std::ssize(chosen) > count) chosen.erase(chosen.begin() + random.Range(0, static_cast<int>(chosen.size())));
    return chosen;
}

void DigHoles(Draft& draft) {
    // The share is drawn once per board, so some boards have hardly a hole and others up to about
    // 15 percent.
    const float share = draft.random.Range(0.0f, 0.15f);
    for (Cell& cell : draft.cells) {
        if (draft.Chance(share)) cell.hole = draft.Chance(0.5f) ? 0 : 8;
    }
}

void Place(Draft& draft, const Family& family) {
    // For `most` 8 the range is 2 to 7 and the count 3 to 8. Cells can be drawn more than once, so
    // fewer may end up changed. Families with `most` 0 have neither grounds nor tiles, so the loop
    // changes nothing for them.
    for (int count = draft.random.Range(family.most / 3, family.most) + 1; count > 0; --count) {
        // The right side of an assignment is evaluated first, so the value is drawn before the
        // cell. Splitting this up in the other order would change the levels of existing seeds.
        if (!family.grounds.empty()) draft.AnyCell().ground = draft.Pick(family.grounds);
        if (!family.tiles.empty()) draft.AnyCell().tile = draft.Pick(family.tiles);
    }
    // Runs after the family's own scattering, so that FreePlaces already sees those cells as used.
    if (family.lay) family.lay(draft);
}

void PlaceSpawners(Draft& draft, const std::vector<Family>& chosen) {
    for (int col = 0; col < draft.columns; ++col) {
        const std::vector<Cell*> column = draft.Column(col);
        for (Cell* cell : column) {
            // The topmost open cell of a column nearly always gets a spawner, any other cell
            // rarely. An empty column never reaches front().
            if (!draft.Chance(cell == column.front() ? 0.95f : 0.02f)) continue;
            // Replaces an exit that LayExits may have put on the same cell.
            cell->spawner = "#";
            for (const Family& family : chosen) {
                if (!family.sentIn.empty()) cell->eligible.push_back(family.sentIn);
            }
        }
    }
}

// No tile gives "0", one gives "902", and several give "(902|1801)". The bar keeps the list apart
// from the commas that MixedLevelGrid puts between cells.
std::string EligibleText(const Cell& cell) {
    if (cell.eligible.empty()) return "0";
    return cell.eligible.size() == 1 ? cell.eligible.front() : "(" + Strings::Join(cell.eligible, "|") + ")";
}

// Writes one string per row with the cells separated by commas. `textOf` may be a function, a
// method of Cell or a field such as spawner, since std::function can call a pointer to member with
// the cell as its object.
Json MixedLevelGrid(Draft& draft, const std::function<std::string(const Cell&)>& textOf) {
    Json grid = Json::Array();
    for (int row = 0; row < draft.rows; ++row) {
        std::vector<std::string> texts;
        for (int col = 0; col < draft.columns; ++col) texts.push_back(textOf(draft.At(row, col)));
        grid.Push(Strings::Join(texts, ","));
    }
    return grid;
}

/// A goal is left out now and then, so that some of these levels are won with the board still busy.
std::string Goals(Draft& draft, const std::vector<Family>& chosen) {
    std::vector<std::string> goals{fmt::format("Red({})", draft.random.Range(5, 40))};
    // Required goals go in before the optional ones, which could otherwise use up the slots. They
    // are added without a check for room.
    for (const Family& family : chosen) {
        if (family.needsGoal) goals.push_back(family.goal);
    }
    for (const Family& family : chosen) {
        if (family.needsGoal) continue;
        const bool hasRoom = std::ssize(goals) < WinConditionList::maxSlots;
        // The chance is drawn last, so a family without a goal, or a full list, uses up no random
        // number.
        if (hasRoom && !family.goal.empty() && draft.Chance(0.6f)) goals.push_back(family.goal);
    }
    return Strings::Join(goals, ";");
}

Json LayOut(RandomSource& random, const std::vector<Family>& chosen) {
    // A new draft for each call, so nothing of a rejected layout carries over. It draws from the
    // caller's source, which has moved on since the last attempt, and so it comes out differently.
    Draft draft(random);
    DigHoles(draft);
    Place(draft, specialTiles);
    std::vector<std::string> specials;
    for (const Family& family : chosen) {
        Place(draft, family);
        if (!family.specials.empty()) specials.push_back(family.specials);
    }
    // Placements go behind the families' own items, so controllers and spawnables come first in
    // the text.
    specials.insert(specials.end(), draft.placements.begin(), draft.placements.end());
    PlaceSpawners(draft, chosen);
    // Entries of a braced list are evaluated from first to last, so the draws for colours, avatar,
    // goals and limit happen in the order written. Moving an entry that draws changes the levels
    // of existing seeds.
    return Json::Object({{"maxColors", random.Range(4, 7)},
                         {"avatar", draft.Chance(0.5f) ? "Odrey" : "Growlen"},
                         {"win", Goals(draft, chosen)},
                         {"lose", draft.Chance(0.15f) ? "Timer(45)" : "Moves(20)"},
                         {"specials", Strings::Join(specials, ";")},
                         {"layout", MixedLevelGrid(draft, &Cell::Layout)},
                         {"spawners", MixedLevelGrid(draft, &Cell::spawner)},
                         {"eligibleSpawners", MixedLevelGrid(draft, EligibleText)}});
}

}  // namespace

Json MixedLevel::Draw(std::uint64_t seed, const std::function<bool(const Json&)>& isValid) {
    RandomSource random(seed);
    // Drawn once, outside the loop: a rejected layout changes the arrangement but not the
    // families.
    const std::vector<Family> chosen = ChooseFamilies(random);
    // The same seed gives the same level only if `isValid` answers the same each time, since each
    // refusal advances the source. After 200 refusals the function throws instead of returning a
    // level that was not accepted.
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        if (Json level = LayOut(random, chosen); isValid(level)) return level;
    }
    throw std::runtime_error("no layout of these families is valid");
}
