/*
 * Tracks how many layers of frost are left and how many there were in all, and turns the two into
 * progress, texts and pictures for the goal. Both numbers come from the level's text until the
 * first frost cell starts; from then on the events of the layered cells supply them. Each lost
 * layer lowers what is left and checks for the win, and a derived goal can choose to have layers
 * added in play counted as well.
 */
#include "features/kit/WinDestroyTilesFrost.h"

#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/tiles/NormalTile.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "localisation/Localization.h"

REGISTER_TYPE(WinDestroyTilesFrost, WinScore);

namespace {

constexpr int frostCellKind = 1;
constexpr int frostThickestPicture = 4;

int FrostLayersOf(LayoutValue value) { return value.PieceKind() == frostCellKind ? value.Layers() : 0; }

}  // namespace

void WinDestroyTilesFrost::OnWake() {
    WinScore::OnWake();
    // The exact class is compared, so a derived goal skips the count from the level's text and its
    // numbers stay 0 until a frost cell starts.
    if (typeid(*this) == typeid(WinDestroyTilesFrost)) {
        const auto layers = Match3BoardGameLogic::Instance()->Level().CountNumberOfCellsOfType(FrostLayersOf);
        initialFrostedBoardPiecesCount = layers.total;
        highestNumLayer = layers.maxLayers;
    }
    LayeredBoardPiece::OnLayeredBoardPieceInit.Subscribe(this, &WinDestroyTilesFrost::ActionOnFrostCreate);
    LayeredBoardPiece::OnNumLayersDecreased.Subscribe(this, &WinDestroyTilesFrost::ActionOnFrostDissapear);
    if (CountsLayersAddedInPlay()) {
        LayeredBoardPiece::OnNumLayersIncreased.Subscribe(this, &WinDestroyTilesFrost::ActionOnFrostAdded);
    }
}

void WinDestroyTilesFrost::ActionOnFrostCreate(LayeredBoardPiece& boardPiece) {
    if (!boardPiece.IsFrost()) return;
    // The first cell to start puts its own layers in the empty optional, so the count from the
    // level's text is replaced, not added to. Cells of 2, 1 and 3 layers take both numbers to 2, 3
    // and then 6.
    frostedBoardPiecesCount = frostedBoardPiecesCount.value_or(0) + boardPiece.NumLayers();
    totalFrostedBoardPieces = frostedBoardPiecesCount;
    highestNumLayer = std::max(highestNumLayer, boardPiece.NumLayers());
    RaiseOnStatusChanged(boardPiece.WorldPosition(), boardPiece);
}

void WinDestroyTilesFrost::ActionOnFrostDissapear(LayeredBoardPiece& boardPiece) {
    // Before any cell has started, a decrease is only the level's count replacing the template's.
    if (!boardPiece.IsFrost() || !frostedBoardPiecesCount) return;
    --*frostedBoardPiecesCount;
    CheckWin();
    RaiseOnStatusChanged(boardPiece.WorldPosition(), boardPiece);
}

void WinDestroyTilesFrost::ActionOnFrostAdded(LayeredBoardPiece& boardPiece) {
    // Before the cells have started, a rise is only the level's count replacing the template's. Windows and the
    // blizzard add a layer at a time.
    if (!boardPiece.IsFrost() || !frostedBoardPiecesCount) return;
    // What is left and the total grow together, so the number cleared stays the same: 4 left of 10
    // become 5 of 11, still 6 cleared, while the progress drops from 60 to 54 percent.
    ++*frostedBoardPiecesCount;
    totalFrostedBoardPieces = TotalFrostedBoardPieces() + 1;
    highestNumLayer = std::max(highestNumLayer, boardPiece.NumLayers());
    RaiseOnStatusChanged(boardPiece.WorldPosition(), boardPiece);
}

// Whole percent, rounded down. The multiplication comes first, as the integer division would
// otherwise give 0 for anything short of the full total: 5 left of 12 give 700 / 12 = 58. A total
// of 0 is answered before it could be divided by.
int WinDestroyTilesFrost::CalculateObjectiveProgress() const {
    const int total = TotalFrostedBoardPieces();
    return total == 0 ? 0 : (total - FrostedBoardPiecesCount()) * 100 / total;
}

// The cell under the tile decides, by its class alone; IsFrost is not asked.
bool WinDestroyTilesFrost::IsTargetTile(const NormalTile& tile) const {
    return tile.BoardPiece().Is<LayeredBoardPiece>();
}

// A level can be lost with the frost already gone, and then the base goal gives the reason.
std::string WinDestroyTilesFrost::GetLoseReason() const {
    return FrostDestroyed() ? WinScore::GetLoseReason() : Localization::GetString("LOSE_OBJECTIVE_FROST");
}

std::string WinDestroyTilesFrost::GetObjectiveString() const {
    return Localization::Format("WIN_OBJECTIVE_FROST", TotalFrostedBoardPieces());
}

// The pictures are numbered from 0 and stop at the thickest: a highest count of 1 layer takes
// tile_frosted0, and 5 layers or more take tile_frosted4.
AssetRef<Sprite> WinDestroyTilesFrost::GetThumbnail(int /*index*/) const {
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>(
        fmt::format("tile_frosted{}", std::min(highestNumLayer - 1, frostThickestPicture)));
}

AssetRef<Sprite> WinDestroyTilesFrost::GetObjectiveTrailThumbnail(int layerIndex) const {
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>(
        fmt::format("tile_frosted{}_goal", std::min(layerIndex, frostThickestPicture)));
}

// The first number is the layers cleared, so 5 left of 12 read "7 / 12".
std::string WinDestroyTilesFrost::GetNumberLeft(int /*index*/) const {
    const int total = TotalFrostedBoardPieces();
    return fmt::format("{} / {}", std::min(total, GetObjectivesLeft()), total);
}
