#pragma once

#include "board/grid/LayeredBoardPiece.h"

/// A layered cell that has none of the frost's look: an object of its own draws it, and subclasses show its layers.
class BrimoraLayeredBoardPiece : public LayeredBoardPiece {
public:
    static void Describe(TypeBuilder<BrimoraLayeredBoardPiece>& type);

protected:
    void OnWake() override;
    void RaiseNumLayersChangedEvent(int oldNumLayers) override;
    /// Draws the change, before it is announced.
    virtual void UpdateLayers(int /*numLayersNew*/, int /*numLayersOld*/) {}

    void SetStateOfPiece(bool /*state*/) override {}
    void InitMaterialArray() override {}
    void AwakeBackModel() override {}
    void InitBackModel() override {}
    void UpdateBackModelMaterial(int /*idx*/) override {}

    Ref<SceneObject> boardPieceRenderer;

private:
    int maxLayers = 1;
    Ref<SceneObject> boardPieceRendererPrefab;
    /// Stands in for the look while a level is edited.
    Ref<SceneObject> boardPieceEditorModel;
};
