/*
 * Keeps one cell's mist in step with its source and its patch. A tile destroyed on the cell, or
 * matched on one of its four sides, leads to RemoveMist, which updates the source's list and turn
 * flag before SetMistState hides the patch. In the other direction, MistTile asks for the valid
 * neighbours, picks one and covers it through SetMistState.
 */
#include "features/covers/mist/MistBoardPiece.h"

#include "board/grid/BoardData.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "features/covers/mist/MistPatchesHolder.h"
#include "features/covers/mist/MistTile.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"

REGISTER_TYPE(MistBoardPiece, Match3BoardPiece);

namespace {
constexpr LinkType mistSides[] = {LinkType::Top, LinkType::Right, LinkType::Bottom, LinkType::Left};
}  // namespace

void MistBoardPiece::Describe(TypeBuilder<MistBoardPiece>& type) { type.Field("hasMist", &MistBoardPiece::hasMist); }

void MistBoardPiece::InitComponent(Match3BoardRenderer& renderer) {
    Match3BoardPiece::InitComponent(renderer);
    OnTileDestroyed.Subscribe(this, &MistBoardPiece::OnTileDestroyedAction);
}

void MistBoardPiece::OnStart() {
    Match3BoardPiece::OnStart();
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &MistBoardPiece::HandleOnStartGame);
    // Storing the same value again looks idle, but it is what brings the patch in line with the
    // state the cell starts with.
    SetMistState(hasMist);
    const Ref<BoxCollider> volume = Object().AddComponent<BoxCollider>();
    volume->isTrigger = true;
    Object().SetLayer(Layers::Named("BoardPiece"));
}

void MistBoardPiece::HandleOnStartGame() {
    // Diagonal neighbours are not subscribed to, so a match there leaves the mist alone.
    for (const LinkType side : mistSides) {
        if (const Ref<Match3BoardPiece>& neighbour = GetNeighbor(side)) {
            neighbour->OnTileDestroyed.Subscribe(this, &MistBoardPiece::OnNeighborDestroy);
        }
    }
}

void MistBoardPiece::OnNeighborDestroy(Match3BoardPiece& /*sender*/, NormalTile& tile) {
    // Beside the cell only a match counts, while on the cell itself destruction by other causes
    // clears the mist too.
    if (tile.IsMatched()) RemoveMist();
}

void MistBoardPiece::OnTileDestroyedAction(Match3BoardPiece& /*sender*/, NormalTile& destroyedTile) {
    // A sun that has faded away leaves the mist where it was.
    if (const auto* sun = AnswersOf<const GrowingTile>(&destroyedTile, TileSpawnType::SunTile);
        sun && sun->currentSize() <= 0) {
        return;
    }
    RemoveMist();
}

void MistBoardPiece::RemoveMist() {
    // When a match takes the cell's own tile and one beside it, the second call finds no mist and
    // ends here.
    if (!hasMist || !owner) return;
    // The source's Spread reads and clears this flag, and skips its spread when it is set.
    owner->mistDestroyedThisTurn = true;
    // The source's own cell stays in its list, and can spread again once covered.
    if (owner->BoardPiece() != this) std::erase(owner->mistBoardPieces, Ref<MistBoardPiece>(*this));
    SetMistState(false);
}

void MistBoardPiece::SetMistState(bool setMist) {
    // The source's list is not touched here: a caller that changes the state must keep it right,
    // as RemoveMist does by erasing and Spread by appending.
    hasMist = setMist;
    const BoardCoord place = BoardPosition();
    MistPatchesHolder::Instance()->SetPatchActive(place.row, place.col, setMist);
}

std::vector<Ref<MistBoardPiece>> MistBoardPiece::GetValidMistReplicationNeighbors(BoardCoord mistSource) const {
    std::vector<Ref<MistBoardPiece>> valid;
    if (!owner) return valid;
    const int reach = owner->Radius();
    for (const LinkType side : mistSides) {
        const Ref<MistBoardPiece> neighbour = GetNeighbor(side).As<MistBoardPiece>();
        // Blocked cells and cells already misted cannot take new mist, and the next test leaves
        // out a cell that holds a source.
        if (!neighbour || neighbour->IsBlocked() || neighbour->hasMist) continue;
        if (neighbour->Tile() && neighbour->Tile().Is<MistTile>()) continue;
        const BoardCoord place = neighbour->BoardPosition();
        // Rows and columns are measured apart, which gives a square: with a radius of 2 and a
        // source at row 4, column 4, row 6, column 2 is inside and row 7, column 4 is outside.
        if (std::abs(place.row - mistSource.row) <= reach && std::abs(place.col - mistSource.col) <= reach) {
            valid.push_back(neighbour);
        }
    }
    return valid;
}
