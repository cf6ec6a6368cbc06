/*
 * Watches one cell and tells the tile on it when it may leave. A change of tile leads to
 * `OnExitReached` at once, while a board that has come to rest after a move leads to
 * `OnExitTurnEnded`; both need the exit to be open and its mask to share a kind with the tile.
 * What then happens is up to the tile. On waking, the exit also puts up its picture and a mask
 * below the cell; the spawner's marker puts up a picture and does nothing more.
 */
#include "features/kit/DropperBehaviour.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "features/kit/DropperHelper.h"

REGISTER_TYPE(DropperBehaviour, Component);
REGISTER_TYPE(SpawnDropperIndicator, Component);

namespace {

// The exit made for this word keeps the default masks, so it lets out `SimpleDropper` tiles and no
// others.
const GrammarEntry exitWord{SpawnerWordRow{
    .word = "D", .attach = [](Match3BoardPiece& cell) { cell.Object().AddComponent<DropperBehaviour>(); }}};

const GrammarEntry spawnMarker{SpawnMarkerRow{.mark = [](Match3BoardPiece& cell) {
    // A cell may be marked more than once; the check keeps it to one component and so one picture.
    if (!cell.GetComponent<SpawnDropperIndicator>()) cell.Object().AddComponent<SpawnDropperIndicator>();
}}};

Ref<SceneObject> CreateIndicator(Match3BoardPiece& cell, std::string_view resourcePath, Vec3 localPosition) {
    const Ref<SceneObject> indicator =
        QuillaryAssetBundleManager::Instance()->InstantiateAsset(resourcePath, cell.Object());
    indicator->SetLocalPosition(localPosition);
    indicator->SetName(cell.BoardPosition().Label() + " Droptile_Indicator");
    return indicator;
}

}  // namespace

void DropperBehaviour::Describe(TypeBuilder<DropperBehaviour>& type) {
    type.Field("visualIndicator", &DropperBehaviour::visualIndicator)
        .Field("dropTileIndicatorResourcePath", &DropperBehaviour::dropTileIndicatorResourcePath)
        .Field("dropTileIndicatorLocalPosition", &DropperBehaviour::dropTileIndicatorLocalPosition)
        .Field("dropTileMaskPath", &DropperBehaviour::dropTileMaskPath)
        .Field("maskOffset", &DropperBehaviour::maskOffset);
}

void DropperBehaviour::SetCanDrop(bool value) {
    canDrop = value;
    if (!canDrop) return;
    // A tile already on the cell raises no change when the exit opens, so both checks are run here
    // by hand. An empty cell is fine, as both return on a null tile.
    OnTileChanged(*boardPiece, boardPiece->Tile());
    HandleOnPostStableBoard();
}

void DropperBehaviour::RemoveIndicator() {
    // With `visualIndicator` off no picture was made, and there is nothing to remove.
    if (dropTileIndicator) dropTileIndicator->Destroy();
}

void DropperBehaviour::OnWake() {
    boardPiece = GetComponent<Match3BoardPiece>();
    boardPiece->OnTileChanged.Subscribe(this, &DropperBehaviour::OnTileChanged);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &DropperBehaviour::HandleOnPostStableBoard);
    Match3BoardGameLogic::Instance()->loseConditions->OnNewMove.Subscribe(this, &DropperBehaviour::HandleOnNewMove);
    if (visualIndicator) {
        dropTileIndicator = CreateIndicator(*boardPiece, dropTileIndicatorResourcePath, dropTileIndicatorLocalPosition);
    }
    const Ref<SceneObject> mask =
        QuillaryAssetBundleManager::Instance()->InstantiateAsset(dropTileMaskPath, Object().Parent());
    mask->SetName("DropTileMask");
    // The mask hangs from the cell's parent, not from the cell, so the cell's position has to be
    // added. The offset is scaled on all axes: by default 1.12 tile distances down and 5 along
    // negative z.
    mask->SetLocalPosition(boardPiece->LocalPosition() + maskOffset * Match3BoardRenderer::vertTileDistance);
}

// A tile that is being swapped in drops only if the swap succeeds, which it sees to itself.
void DropperBehaviour::OnTileChanged(Match3BoardPiece& sender, Ref<NormalTile> tile) {
    if (!tile || tile->isTileSwitching || !canDrop || !DropperHelper::AllowsDropperType(sender, *tile)) return;
    tile->OnExitReached(*this);
}

void DropperBehaviour::HandleOnPostStableBoard() {
    const Ref<NormalTile> tile = boardPiece->Tile();
    // A board that comes to rest again without a new move is ignored. The count goes back to zero
    // only when the tile answers true: after three moves answered with false it is 3 and the tile
    // is asked again at the next rest; after a true, another move has to come first.
    if (!canDrop || moveCounter == 0 || !tile || !DropperHelper::AllowsDropperType(*boardPiece, *tile)) return;
    if (tile->OnExitTurnEnded(*this)) moveCounter = 0;
}

void SpawnDropperIndicator::Describe(TypeBuilder<SpawnDropperIndicator>& type) {
    type.Field("dropTileIndicatorResourcePath", &SpawnDropperIndicator::dropTileIndicatorResourcePath)
        .Field("dropTileIndicatorLocalPosition", &SpawnDropperIndicator::dropTileIndicatorLocalPosition);
}

void SpawnDropperIndicator::OnWake() {
    CreateIndicator(*GetComponent<Match3BoardPiece>(), dropTileIndicatorResourcePath, dropTileIndicatorLocalPosition);
}
