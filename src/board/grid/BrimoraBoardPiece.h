#pragma once

#include "board/grid/Match3BoardPiece.h"

/// A cell whose look is an object of its own, made from a template.
class BrimoraBoardPiece : public Match3BoardPiece {
public:
    static void Describe(TypeBuilder<BrimoraBoardPiece>& type);

    Ref<SceneObject> boardPieceRendererPrefab;
    /// Stands in for the look while a level is edited.
    Ref<SceneObject> boardPieceEditorModel;
    Ref<SceneObject> boardPieceRenderer;

protected:
    void OnWake() override;
};
