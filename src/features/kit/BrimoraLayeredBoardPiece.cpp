/*
 * Swaps the layered cell's look for an instantiated prefab and has layer changes drawn before they
 * are announced.
 */
#include "features/kit/BrimoraLayeredBoardPiece.h"

#include "engine/Engine.h"

REGISTER_TYPE(BrimoraLayeredBoardPiece, LayeredBoardPiece);

void BrimoraLayeredBoardPiece::Describe(TypeBuilder<BrimoraLayeredBoardPiece>& type) {
    type.Field("maxLayers", &BrimoraLayeredBoardPiece::maxLayers)
        .Field("boardPieceRendererPrefab", &BrimoraLayeredBoardPiece::boardPieceRendererPrefab)
        .Field("boardPieceEditorModel", &BrimoraLayeredBoardPiece::boardPieceEditorModel);
}

void BrimoraLayeredBoardPiece::OnWake() {
    // In place before the base wakes.
    materialArraySize = maxLayers;
    LayeredBoardPiece::OnWake();
    // Without a prefab, boardPieceRenderer stays null and the editor model stays as it was, so
    // subclasses must allow for both.
    if (!boardPieceRendererPrefab) return;
    boardPieceRenderer = Instantiate(boardPieceRendererPrefab, Object());
    boardPieceRenderer->SetLocalPosition({0, 0, 0});
    if (boardPieceEditorModel) boardPieceEditorModel->SetActive(false);
}

void BrimoraLayeredBoardPiece::RaiseNumLayersChangedEvent(int oldNumLayers) {
    UpdateLayers(NumLayers(), oldNumLayers);
    AnnounceNumLayers(oldNumLayers);
}
