/*
 * Puts the waiting boosters on the board by replacing plain tiles. AddPowerUps lists the free
 * cells, then places line destroyer pairs, bombs and colour bombs; each placement takes its cell
 * off the list. Where they go depends on the shuffle controller's last search, both its found move
 * and its list of pairs. DetermineTutorialTiles has to run after that search and before
 * AddPowerUps, since it reserves cells and strikes out pairs that touch them.
 */
#include "board/moves/PowerupPlacer.h"

#include <algorithm>

#include "board/BoardHost.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

namespace {

PossibleMatchesFinder& MoveFinder() { return BoardShuffleController::Instance()->possibleMatchesFinder; }

template <class Test>
Ref<Match3BoardPiece> PickRandomCell(const CellList& cells, Test test) {
    CellList fitting;
    std::ranges::copy_if(cells, std::back_inserter(fitting), test);
    return fitting.empty() ? Ref<Match3BoardPiece>() : Random::Pick(fitting);
}

bool IsInFoundMove(const Ref<Match3BoardPiece>& cell) {
    const TileList& move = MoveFinder().FoundPossibleMatch();
    return std::ranges::find(move, cell->Tile()) != move.end();
}

// The start cell is not included, and the run ends at the edge, an empty cell or another colour.
CellList FindMatchingPiecesInDirection(TileColorType tileColor, LinkType direction, const Match3BoardPiece& start) {
    CellList cells;
    Ref<Match3BoardPiece> cell = start.GetNeighbor(direction);
    for (; cell && cell->Tile() && cell->Tile()->TileColor() == tileColor; cell = cell->GetNeighbor(direction)) {
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace

const PowerupSelection& PowerupPlacer::Waiting() { return Match3BoardGameLogic::Instance()->powerups.selection; }

void PowerupPlacer::DetermineTutorialTiles(Match3BoardPiece& stepPieceToMove,
                                           Match3BoardPiece& stepPieceToMoveDestination) {
    const Match3BoardPiece& destination = stepPieceToMoveDestination;
    const BoardCoord offset = destination.BoardPosition() - stepPieceToMove.BoardPosition();
    const auto side = std::ranges::find_if(sideLinkTypes, [&](LinkType link) { return OffsetOf(link) == offset; });
    // Only a step to a direct neighbour counts; for anything else nothing is reserved.
    if (!stepPieceToMove.Tile() || side == sideLinkTypes.end()) return;
    const auto keep = [&](const CellList& cells) {
        invalidPowerupTutorialPieces.insert(invalidPowerupTutorialPieces.end(), cells.begin(), cells.end());
    };
    keep({stepPieceToMove, stepPieceToMoveDestination});

    const TileColorType color = stepPieceToMove.Tile()->TileColor();
    const CellList left = FindMatchingPiecesInDirection(color, Turned(*side, -1), destination);
    const CellList right = FindMatchingPiecesInDirection(color, Turned(*side, 1), destination);
    // The moved tile makes up the third: one match on the left and one on the right, or two on one
    // side, complete a line.
    if (left.size() + right.size() >= 2) {
        keep(left);
        keep(right);
    }
    // Ahead needs two by itself, because the cell opposite is the one the tile leaves.
    if (const CellList ahead = FindMatchingPiecesInDirection(color, *side, destination); ahead.size() >= 2) keep(ahead);

    std::erase_if(MoveFinder().possibleDirectionPowerupPairs, [&](const PossibleMatchesFinder::TilePair& pair) {
        return IsKeptForTutorial(pair[0]->BoardPiece()) || IsKeptForTutorial(pair[1]->BoardPiece());
    });
}

bool PowerupPlacer::IsKeptForTutorial(const Ref<Match3BoardPiece>& cell) const {
    return std::ranges::find(invalidPowerupTutorialPieces, cell) != invalidPowerupTutorialPieces.end();
}

TileList PowerupPlacer::AddPowerUps() {
    placed.clear();
    allNormalBoardPieces.clear();
    for (const Ref<Match3BoardPiece>& cell : Match3BoardGameLogic::Instance()->Board().Cells()) {
        if (!cell->IsEmpty() && cell->Tile() && cell->Tile()->IsPlain() && !IsKeptForTutorial(cell)) {
            allNormalBoardPieces.push_back(cell);
        }
    }

    BoardHost& host = BoardHost::Current();
    // A pair takes two cells. With 2 pairs waiting and 3 free cells, one pair is placed, the third
    // cell goes to a bomb if one waits, and the other pair stays in the count. Pairs come first,
    // so no bomb can take a cell they aim at.
    for (; selection.powerDirectional > 0 && allNormalBoardPieces.size() >= 2; --selection.powerDirectional) {
        PlaceDirectionalPair();
        host.UsePowerups(BoardPowerup::Directional);
    }
    for (; selection.powerBomb > 0 && !allNormalBoardPieces.empty(); --selection.powerBomb) {
        GeneratePowerUp(TileSpawnType::BombTile, selection.powerBombColor);
        host.UsePowerups(BoardPowerup::Bomb);
    }
    for (; selection.powerColorBomb > 0 && !allNormalBoardPieces.empty(); --selection.powerColorBomb) {
        GeneratePowerUp(TileSpawnType::ColorBombTile, TileColorType::None);
        host.UsePowerups(BoardPowerup::ColorBomb);
    }
    return placed;
}

void PowerupPlacer::PlaceDirectionalPair() {
    std::vector<PossibleMatchesFinder::TilePair>& pairs = MoveFinder().possibleDirectionPowerupPairs;
    // With no pair left both entries stay empty, and FindNonAdjacentCell falls back to the colour.
    PossibleMatchesFinder::TilePair aim;
    if (!pairs.empty()) aim = Random::Take(pairs);
    GeneratePowerUp(TileSpawnType::RowDestroyTile, selection.powerDirectionalColor1, aim[0]);
    GeneratePowerUp(TileSpawnType::ColumnDestroyTile, selection.powerDirectionalColor2, aim[1]);
}

void PowerupPlacer::GeneratePowerUp(TileSpawnType kind, TileColorType color, const Ref<NormalTile>& directionalTile) {
    // Adjacency, if asked for, beats the found move, the aim and the colour.
    const Ref<Match3BoardPiece> adjacent = FindAdjacentCell();
    SpawnTile(adjacent ? adjacent : FindNonAdjacentCell(kind, color, directionalTile), kind, color);
}

Ref<Match3BoardPiece> PowerupPlacer::FindAdjacentCell() const {
    if (selection.powerupArrangement != PowerupArrangement::Adjacent || placed.empty()) return {};
    // Takes the first free cell next to the booster placed last, so a series can grow as a chain;
    // with no such cell the caller looks elsewhere.
    const auto found = std::ranges::find_if(allNormalBoardPieces, [&](const Ref<Match3BoardPiece>& cell) {
        return cell->IsAdjacentTo(placed.back()->BoardPiece());
    });
    return found == allNormalBoardPieces.end() ? Ref<Match3BoardPiece>() : *found;
}

Ref<Match3BoardPiece> PowerupPlacer::FindNonAdjacentCell(TileSpawnType kind, TileColorType color,
                                                         const Ref<NormalTile>& directionalTile) const {
    const bool hasColor = color != TileColorType::None;
    Ref<Match3BoardPiece> found;
    // A bomb in the move's own colour can replace one of its three tiles, as the cell keeps that
    // colour. A colour bomb stays out of the move as long as another free cell exists.
    if (kind == TileSpawnType::BombTile && hasColor && color == MoveFinder().FoundPossibleMatchColor()) {
        found = PickRandomCell(allNormalBoardPieces, IsInFoundMove);
    } else if (kind == TileSpawnType::ColorBombTile) {
        found = PickRandomCell(allNormalBoardPieces, std::not_fn(IsInFoundMove));
    } else if (directionalTile &&
               std::ranges::find(allNormalBoardPieces, directionalTile->BoardPiece()) != allNormalBoardPieces.end()) {
        // An earlier placement may have used the aimed cell, hence the test against the free list.
        found = directionalTile->BoardPiece();
    }
    if (!found && hasColor) found = FindCellOfColor(color);
    // Needs a free cell to pick from; the loops in AddPowerUps see to that, since a pair starts
    // only with two.
    return found ? found : Random::Pick(allNormalBoardPieces);
}

Ref<Match3BoardPiece> PowerupPlacer::FindCellOfColor(TileColorType color) const {
    const Ref<Match3BoardPiece> found = PickRandomCell(
        allNormalBoardPieces, [&](const Ref<Match3BoardPiece>& cell) { return cell->Tile()->TileColor() == color; });
    if (found) {
        Log::Warning("Powerup cannot be placed in possible match, overwiting existing tile of that color: {}",
                     EnumName(color));
    } else {
        Log::Warning(
            "Powerup doesn't have any valid placements for color: {} fallback will spawn powerup on a random tile. "
            "This could result in a match.",
            EnumName(color));
    }
    return found;
}

void PowerupPlacer::SpawnTile(const Ref<Match3BoardPiece>& cell, TileSpawnType kind, TileColorType color) {
    NormalTile& replaced = *cell->Tile();
    // Without a colour of its own the booster takes over that of the tile it replaces, which has
    // to be read before ReplaceTile.
    const TileColorType tileColor = color == TileColorType::None ? replaced.TileColor() : color;
    placed.push_back(Match3BoardRenderer::Instance()->ReplaceTile(replaced, kind, tileColor));
    // Keeps later boosters from overwriting this one and lets the loops see how many cells are
    // left.
    std::erase(allNormalBoardPieces, cell);
}
