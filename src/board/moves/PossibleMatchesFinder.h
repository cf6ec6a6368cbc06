#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/grid/BoardData.h"

/// Looks for the first swap, in reading order, that would make a match or fire a combination.
class PossibleMatchesFinder {
public:
    using TilePair = std::array<Ref<NormalTile>, 2>;

    PossibleMatchesFinder() = default;
    explicit PossibleMatchesFinder(Ref<BoardData> board) : boardData(std::move(board)) {}

    Ref<BoardData> Board() const { return boardData; }
    void SetBoard(Ref<BoardData> board) { boardData = std::move(board); }

    /// While boosters wait to be placed, only a move that leaves room for them in their colours counts.
    bool FindFirstPossibleMatch();
    /// Any two neighbours that a pair of line destroyers could replace without spoiling the last found move.
    std::optional<TilePair> FindSingleRandomDirectionalPowerupMatch();

    /// Three tiles for a colour move, two for a combination, none if there was no move.
    const TileList& FoundPossibleMatch() const { return foundPossibleMatch; }
    /// `None` unless the last found move was a colour move.
    TileColorType FoundPossibleMatchColor() const { return foundPossibleMatchColor; }
    /// The tile of the last found move that has to be moved.
    Ref<NormalTile> LastFoundIsolatedTile() const { return lastFoundIsolatedTile; }

    /// Places for the waiting line destroyers; whoever places them takes the pairs out.
    std::vector<TilePair> possibleDirectionPowerupPairs;

private:
    static bool IsPieceValidForMatch(const Ref<Match3BoardPiece>& cell);
    static bool IsPieceValidForSwap(const Ref<Match3BoardPiece>& cell);
    bool IsPieceValidDirectionalTilePlacement(const Ref<Match3BoardPiece>& cell) const;

    // These answer true once a move is proved.
    bool FindMatchingBoardPiecesAround(const Ref<Match3BoardPiece>& centre);
    bool FindMatchingNeighborPiecesFor(const Match3BoardPiece& centre, LinkType direction);
    bool HasFoundPossibleMatchForColor(TileColorType tileColor);

    void AddNewPossibleMatchTile(const Ref<NormalTile>& newTile, bool isTheFirstInPair);
    bool ExtendsTriggerChain(const NormalTile& newTile) const;
    bool IsTileThatMustBeSwitchedToMatchValidForPossibleMatch(const NormalTile& newTile) const;
    void FindAnyDirectionalPowerupMatch();
    void FindDirectionalPowerupMatch(TileColorType firstColor, TileColorType secondColor);
    void ClearPartialMatchesBuffers();

    Ref<BoardData> boardData;
    TileList foundPossibleMatch;
    TileColorType foundPossibleMatchColor = TileColorType::None;
    Ref<NormalTile> lastFoundIsolatedTile;

    // What has been seen around the centre under test: the tiles up to two cells away, those of them with no
    // neighbour of their colour, and the neighbouring tiles that could be swapped with each other whatever their
    // colour.
    PerColor<TileList> partialTileMatchesLists;
    PerColor<TileList> isolatedTilesLists;
    TileList triggerTileMatchFound;
};
