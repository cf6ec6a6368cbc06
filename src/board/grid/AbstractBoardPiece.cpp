/*
 * Links a cell with its tile in both directions and keeps the cell's flags and place. `SetTile` is
 * the main path: it stores the tile, points it back here and raises the change event, and moving
 * or removing a tile goes through it. `SetTileRef` makes the same link silently. Changes of the
 * tile or the border flag first call `FallWatch::Disturb`.
 */
#include "board/grid/AbstractBoardPiece.h"

#include <algorithm>

#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(AbstractBoardPiece, Component);

void AbstractBoardPiece::Describe(TypeBuilder<AbstractBoardPiece>& type) {
    type.Field("isEmpty", &AbstractBoardPiece::isEmpty);
    type.Field("isBorderPiece", &AbstractBoardPiece::isBorderPiece);
}

// The unchecked cast holds because the private constructor lets only the friend `Match3BoardPiece`
// derive from this class.
Match3BoardPiece& AbstractBoardPiece::Self() { return static_cast<Match3BoardPiece&>(*this); }

void AbstractBoardPiece::OnWake() {
    // The template wrote the fields past the setters, which keep the flags consistent.
    SetIsEmpty(isEmpty);
    SetIsBorderPiece(isBorderPiece);
}

void AbstractBoardPiece::InitComponent(Match3BoardRenderer& renderer) {
    boardRenderer = renderer;
    // The cell has no place until `SetBoardPosition` gives it one.
    boardPosition = BoardCoord::MinusOnes;
    Object().SetParent(renderer.Object(), Keep::LocalPose);
}

void AbstractBoardPiece::ShowStartAnim() {
    if (tile) tile->ShowStartAnim();
}

void AbstractBoardPiece::SetTile(Ref<NormalTile> newTile) {
    FallWatch::Disturb();
    tile = std::move(newTile);
    if (tile) tile->SetBoardPiece(Self());
    // `newTile` has been moved from by now, so the member is passed. Listeners find cell and tile
    // already linked.
    RaiseTileChangedEvent(tile);
}

void AbstractBoardPiece::SetTileRef(Ref<NormalTile> newTile) {
    FallWatch::Disturb();
    tile = std::move(newTile);
    if (tile) tile->SetBoardPieceRef(Self());
}

void AbstractBoardPiece::MoveTileTo(Match3BoardPiece& dstBoardPiece) {
    // The destination comes first, while this cell still holds the tile. Emptying this cell
    // afterwards leaves the tile's link to its new cell alone. From an empty cell, this clears the
    // destination.
    dstBoardPiece.SetTile(tile);
    SetTile({});
}

void AbstractBoardPiece::RemoveTile(const AbstractTile& destroyedTile) {
    // A tile that has already been replaced here must not take its successor with it.
    if (tile && &*tile == &destroyedTile) SetTile({});
}

void AbstractBoardPiece::ResetTilePosition() {
    if (tile) tile->SetLocalPosition(LocalPosition());
}

void AbstractBoardPiece::RaiseTileChangedEvent(Ref<NormalTile> newTile) { OnTileChanged.Raise(Self(), newTile); }

void AbstractBoardPiece::RaiseEventTileDestroyed(NormalTile& destroyedTile) {
    OnTileDestroyed.Raise(Self(), destroyedTile);
}

void AbstractBoardPiece::SetIsBorderPiece(bool value) {
    FallWatch::Disturb();
    isBorderPiece = value;
    // A border cell cannot be a hole. Clearing the border flag leaves `isEmpty` as it was.
    if (value) SetIsEmpty(false);
}

void AbstractBoardPiece::SetBoardPosition(Ref<BoardData> board, BoardCoord position) {
    boardData = std::move(board);
    boardPosition = position;
}

void AbstractBoardPiece::SetLocalPosition(Vec3 position) {
    Object().SetLocalPosition(position);
    ResetTilePosition();
}

bool AbstractBoardPiece::IsAdjacentTo(const Ref<Match3BoardPiece>& target) const {
    // The first test also rejects null, so it must run before the target is dereferenced. A
    // diagonal neighbour passes it but fails the second.
    return IsAreaAdjacentTo(target) && IsCollinearWith(*target);
}

bool AbstractBoardPiece::IsAreaAdjacentTo(const Ref<Match3BoardPiece>& target) const {
    if (!target) return false;
    const BoardCoord offset = target->BoardPosition() - boardPosition;
    // The larger of the two distances decides: an offset of (1,-1) gives 1 and passes, (2,0) gives
    // 2 and fails, and the cell itself gives 0 and fails.
    return std::max(std::abs(offset.row), std::abs(offset.col)) == 1;
}

bool AbstractBoardPiece::IsCollinearWith(const AbstractBoardPiece& other) const {
    return boardPosition.row == other.boardPosition.row || boardPosition.col == other.boardPosition.col;
}

std::string AbstractBoardPiece::ToString() const {
    const Vec3 position = LocalPosition();
    return fmt::format("[AbstractBoardPiece: Tile={}, BoardPosition={}, LocalPosition=({:.1f}, {:.1f}, {:.1f})",
                       tile ? tile->ToString() : "", boardPosition.ToString(), position.x, position.y, position.z);
}
