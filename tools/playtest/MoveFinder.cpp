/*
 * Lists the swaps that the board allows and gives each a number for how promising it looks,
 * without changing the board. FindSwaps copies the cells and tiles into one BoardPicture, then
 * makes a short-lived Outlook for each swap, which reads the picture as if the two tiles had
 * changed places. The rating adds up what the swap would destroy and what lies next to it, by the
 * weights in Worth. It looks only at the first match and not at falling tiles or later matches.
 */
#include "playtest/MoveFinder.h"

#include "board/goals/WinDestroyTiles.h"
#include "board/grid/LayeredBoardPiece.h"

namespace {

namespace Worth {
// The base for each tile hit. A wanted tile gets the next value in place of this one, while layer,
// obstacle and firing points are added on top.
constexpr int tile = 1;
constexpr int wantedTile = 4;
constexpr int layer = 5;
constexpr int besideObstacle = 3;
constexpr int besideWantedObstacle = 6;
constexpr int belowWantedObject = 5;
constexpr int firing = 14;
/// For each tile beyond three, since those leave a special tile.
constexpr int longerShape = 12;
constexpr int colorBomb = 30;
// Returned as it is, with nothing added for the tiles that would be hit.
constexpr int combination = 200;
}  // namespace Worth

// For a plain tile and a goal that counts tiles, the colours are compared pair by pair, so a
// colour that is already done no longer counts while others are still open. In other cases the
// goal itself decides, provided it has something left to do.
bool IsWantedBy(const Ref<AbstractWinCondition>& goal, const NormalTile& tile) {
    const Ref<WinDestroyTiles> tileGoal = goal.As<WinDestroyTiles>();
    if (!tileGoal || !tile.IsPlain()) return goal->IsTargetTile(tile) && goal->GetObjectivesLeft() > 0;
    return std::ranges::any_of(tileGoal->destroyTiles, [&](const DestroyTilesPair& pair) {
        return !pair.IsDone() && pair.type && pair.type->IsPlain() && pair.type->TileColor() == tile.TileColor();
    });
}

// False for an empty cell as well, so callers can pass a tile that may be null.
bool IsObstacle(const Ref<NormalTile>& tile) { return tile && !tile->IsPlain() && !tile->IsTriggerTile(); }

/// The board's cells and their tiles, read once for all the swaps that are rated on it.
class BoardPicture {
public:
    explicit BoardPicture(const BoardData& board) : board(board) {
        for (int row = 0; row < board.NumRows(); ++row) {
            for (int col = 0; col < board.NumColumns(); ++col) {
                // Positions without a cell are stored as null too. Leaving them out would shift
                // later entries, and Index relies on row-major order without gaps.
                const Ref<Match3BoardPiece>& cell = cells.emplace_back(board.Find({row, col}));
                tiles.push_back(cell ? cell->Tile() : nullptr);
            }
        }
    }

    const Ref<Match3BoardPiece>& CellAt(BoardCoord position) const {
        // The accessors return references, so a position off the board needs a lasting null object
        // to refer to. This also lets scans run over the edge and simply meet a null.
        return board.Contains(position) ? cells[Index(position)] : none;
    }
    const Ref<NormalTile>& TileAt(BoardCoord position) const {
        return board.Contains(position) ? tiles[Index(position)] : noTile;
    }

private:
    std::size_t Index(BoardCoord position) const {
        return static_cast<std::size_t>(position.row * board.NumColumns() + position.col);
    }

    const BoardData& board;
    std::vector<Ref<Match3BoardPiece>> cells;
    std::vector<Ref<NormalTile>> tiles;
    Ref<Match3BoardPiece> none;
    Ref<NormalTile> noTile;
};

/// Pictures the board with two tiles exchanged, and rates what would be destroyed.
class Outlook {
public:
    Outlook(const Match3BoardGameLogic& logic, const BoardPicture& picture, Swap swap)
        : logic(logic), picture(picture), swap(swap) {}

    // Both positions must hold a tile, as they are dereferenced at once. The cases go from
    // strongest to weakest and the first that fits decides; shapes are rated only if no special
    // pairing applies.
    int Rate() const {
        const NormalTile& moved = *TileAt(swap.to);
        const NormalTile& other = *TileAt(swap.from);
        if (moved.IsTriggerTile() && other.IsTriggerTile()) return Worth::combination;
        if (moved.FiresWithAnyOrdinaryTile()) return RateColorBomb(other);
        if (other.FiresWithAnyOrdinaryTile()) return RateColorBomb(moved);
        if (MustBeSwitched(moved) && MustBeSwitched(other) && moved.IsMatchWith(other)) return Worth::colorBomb;
        return RateShapeAt(swap.from) + RateShapeAt(swap.to);
    }

private:
    static bool MustBeSwitched(const NormalTile& tile) {
        return tile.HasTag(TilesInteractionTag::MustBeSwitchedToMatch);
    }

    const Ref<NormalTile>& TileAt(BoardCoord position) const {
        // Exchanges the two positions on reading, which is how the swap is pictured without
        // touching the board. Everything after this must read tiles through here and not from the
        // picture directly.
        return picture.TileAt(position == swap.from ? swap.to : position == swap.to ? swap.from : position);
    }

    bool IsWanted(const NormalTile& tile) const {
        return std::ranges::any_of(logic.winConditions->WinConditions(),
                                   [&](const Ref<AbstractWinCondition>& goal) { return IsWantedBy(goal, tile); });
    }

    int RateColorBomb(const NormalTile& partner) const {
        // Only an ordinary partner has a colour worth clearing here. Otherwise the swap rates 0.
        if (!partner.HasTag(TilesInteractionTag::NotSpecial) || MustBeSwitched(partner)) return 0;
        int rating = Worth::colorBomb;
        for (const Ref<Match3BoardPiece>& cell : logic.Board().Cells()) {
            const Ref<NormalTile>& tile = TileAt(cell->BoardPosition());
            // Each tile of the partner's colour counts as a hit, the partner included. With eight
            // such tiles worth 1 each, the rating is 30 + 8 = 38.
            if (tile && tile->TileColor() == partner.TileColor()) rating += RateHit(cell->BoardPosition());
        }
        return rating;
    }

    /// The others of the run through `centre` along one axis; none if there is no run.
    std::vector<BoardCoord> RunThrough(BoardCoord centre, int rowStep, int colStep) const {
        std::vector<BoardCoord> run;
        const NormalTile& centreTile = *TileAt(centre);
        // Walks away from the centre, first one way and then the other, until a tile is missing or
        // does not match. The edge of the board ends it as well, since TileAt gives null there.
        for (const int sign : {-1, 1}) {
            for (int distance = sign;; distance += sign) {
                const BoardCoord position{centre.row + distance * rowStep, centre.col + distance * colStep};
                const Ref<NormalTile>& tile = TileAt(position);
                if (!tile || !tile->IsMatchWith(centreTile)) break;
                run.push_back(position);
            }
        }
        // Two others and the centre make the shortest run of three. A single match is discarded so
        // that it does not count towards a shape along the other axis.
        if (run.size() < 2) run.clear();
        return run;
    }

    int RateShapeAt(BoardCoord centre) const {
        std::vector<BoardCoord> shape = RunThrough(centre, 0, 1);
        std::ranges::copy(RunThrough(centre, 1, 0), std::back_inserter(shape));
        if (shape.empty()) return 0;
        // Added once, after both runs, so that a crossing tile is not counted twice.
        shape.push_back(centre);

        // A plain row of three gets nothing here and rates 3 from its hits. An L of five gets 12 *
        // 2 = 24, and with five ordinary hits 29.
        int rating = Worth::longerShape * (static_cast<int>(shape.size()) - 3);
        for (const BoardCoord position : shape) rating += RateHit(position);
        return rating;
    }

    // The position must hold a tile. A wanted tile under a layer and beside one unwanted obstacle
    // gives 4 + 5 + 3 = 12.
    int RateHit(BoardCoord position) const {
        const Ref<Match3BoardPiece>& cell = picture.CellAt(position);
        const NormalTile& tile = *TileAt(position);
        int rating = IsWanted(tile) ? Worth::wantedTile : Worth::tile;
        if (tile.IsTriggerTile()) rating += Worth::firing;
        if (const auto layered = cell.As<LayeredBoardPiece>(); layered && layered->NumLayers() > 0) {
            rating += Worth::layer;
        }
        // Counted per destroyed tile, so an obstacle that touches two of them adds its points
        // twice.
        for (const Ref<Match3BoardPiece>& side : cell->SideNeighbors()) {
            const Ref<NormalTile>& neighbor = TileAt(side->BoardPosition());
            if (!IsObstacle(neighbor)) continue;
            rating += IsWanted(*neighbor) ? Worth::besideWantedObstacle : Worth::besideObstacle;
        }
        return rating + (IsBelowWantedObject(position) ? Worth::belowWantedObject : 0);
    }

    /// What cannot be matched but can be moved is most likely meant to be brought down.
    bool IsBelowWantedObject(BoardCoord position) const {
        // Looks through the whole column above, past gaps and other tiles, and stops at the first
        // such object. Several of them add no more than one.
        for (int row = position.row - 1; row >= 0; --row) {
            const Ref<NormalTile>& tile = TileAt({row, position.col});
            if (IsObstacle(tile) && !tile->CanBeMatched() && tile->IsUserMoveable() && IsWanted(*tile)) return true;
        }
        return false;
    }

    const Match3BoardGameLogic& logic;
    const BoardPicture& picture;
    Swap swap;
};

}  // namespace

std::vector<RatedSwap> FindSwaps(const Match3BoardGameLogic& logic) {
    std::vector<RatedSwap> swaps;
    const BoardPicture picture(logic.Board());
    for (const Ref<Match3BoardPiece>& cell : logic.Board().Cells()) {
        if (!cell->HasTile() || cell->IsEmpty()) continue;
        // Looking only right and down meets each pair of neighbours once. Swaps that rate 0 are
        // kept, and the list is in board order, not sorted by rating.
        for (const Ref<Match3BoardPiece>& other : {cell->Right(), cell->Bottom()}) {
            if (!logic.CanMoveTile(*cell->Tile(), other) || other->IsEmpty()) continue;
            const Swap swap{cell->BoardPosition(), other->BoardPosition()};
            swaps.push_back({swap, Outlook(logic, picture, swap).Rate()});
        }
    }
    return swaps;
}
