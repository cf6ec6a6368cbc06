#pragma once

#include <optional>

#include "features/kit/TileCarrier.h"

/// Moves the tiles that a jet carries: along the path while the cell ahead will take them, centred on their cell
/// otherwise, always drawn to the line through the path's start; and at the end lands each on the cell under it.
class CarriedTilesMover : public Component {
public:
    /// One frame's move by `offset`.
    void UpdatePushedTiles(float offset);
    /// Moves it along the path towards the cell's centre by at most `offset`, and puts it there once it is close.
    void CenterPushedTileOnBoardPiece(float offset, const Match3BoardPiece& cell, NormalTile& tile);
    /// Moves it across the path, towards the line through the path's start, by at most `distanceToAdvance`.
    void AlignTileOnTheCenterOfTheBoardPiece(NormalTile& tile, float distanceToAdvance, Vec3 direction);
    /// Across `direction`, one unit long, towards that line.
    Vec3 GetAlignMovingDirection(const NormalTile& tile, Vec3 direction) const;

    /// Lands the tile on the cell under it and slides it there, by `step` a frame or, with none, by the frame's
    /// offset; answers when it is there.
    Routine StabilizePushedTileTask(Ref<NormalTile> tile, std::optional<float> step);

    Ref<TileCarrier> carrier;

protected:
    /// The frame's offset along the path.
    virtual float FrameOffset() const = 0;
    /// A carried tile that does not advance this frame though the cell ahead would take it.
    virtual bool HoldsBack(int /*index*/, float /*offset*/) const { return false; }
    /// The rules of the family for a tile that cannot land on a barrier: answers whether it took care of it.
    virtual bool OnCannotLand(NormalTile& /*tile*/, Match3BoardPiece& /*cell*/) { return false; }
    /// A rose comes into full bloom, and a troll loses its last hit point and leaves, where they cannot land: answers
    /// whether the tile was one of them.
    static bool SpendUnlandable(NormalTile& tile);
    /// It has been put on its cell and is on its way to the centre.
    virtual void OnLanded(NormalTile& /*tile*/) {}
    /// The nearest cell back along the path, towards its start, that has no tile; none if there is none.
    Ref<Match3BoardPiece> FindFreeCellBehind(const NormalTile& tile) const;
    // The family's own words in the log, each with the tile.
    virtual std::string_view NoCellWhileMovingMessage() const = 0;
    virtual std::string_view NoCellToLandMessage() const = 0;
};

/// Takes a tile out of play outright, as a carried tile that has nowhere to land.
void RemoveOutright(NormalTile& tile);
