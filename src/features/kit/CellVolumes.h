#pragma once

class BoardData;

/// Gives every cell of the board a volume that a jet's trigger can meet, where it has none of its own: plain cells
/// are only met by what blows over them.
namespace CellVolumes {

/// Once all cells have started; the volumes that cells bring themselves are kept.
void Ensure(const BoardData& board);

}  // namespace CellVolumes
