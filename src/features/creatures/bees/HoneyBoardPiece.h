#pragma once

#include "features/kit/BrimoraLayeredBoardPiece.h"

class HoneyBoardPieceRenderer;

/// A cell that bees cover with honey, one layer at most; the next tile destroyed on it takes the honey.
class HoneyBoardPiece : public BrimoraLayeredBoardPiece {
public:
    static inline Event<HoneyBoardPiece&> OnHoneyCatched;

    void PutHoney() { SetNumLayers(NumLayers() + 1); }

protected:
    void OnWake() override;
    void UpdateLayers(int numLayersNew, int numLayersOld) override;

private:
    Ref<HoneyBoardPieceRenderer> honeyRenderer;
};

/// The honey's look, and the splash as it is taken.
class HoneyBoardPieceRenderer : public Component {
public:
    static void Describe(TypeBuilder<HoneyBoardPieceRenderer>& type);

    void ActivateModel(bool activate);
    void HoneyHitEffect();

    Ref<SceneObject> modelGO;
    Ref<SceneObject> pivot;
    Ref<SceneObject> honeyHitEffect;

private:
    void OnStart() override;
};
