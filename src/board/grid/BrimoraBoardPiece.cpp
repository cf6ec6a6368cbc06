/*
 * On waking, a cell with a template gets an instance of it at local position zero and hides its
 * editor model; without a template it returns early and the editor model stays as it was.
 */
#include "board/grid/BrimoraBoardPiece.h"

#include "engine/Engine.h"

REGISTER_TYPE(BrimoraBoardPiece, Match3BoardPiece);

void BrimoraBoardPiece::Describe(TypeBuilder<BrimoraBoardPiece>& type) {
    type.Field("boardPieceRendererPrefab", &BrimoraBoardPiece::boardPieceRendererPrefab);
    type.Field("boardPieceEditorModel", &BrimoraBoardPiece::boardPieceEditorModel);
}

void BrimoraBoardPiece::OnWake() {
    Match3BoardPiece::OnWake();
    if (!boardPieceRendererPrefab) return;
    boardPieceRenderer = Instantiate(boardPieceRendererPrefab, Object());
    boardPieceRenderer->SetLocalPosition({0, 0, 0});
    if (boardPieceEditorModel) boardPieceEditorModel->SetActive(false);
}
