#pragma once

#include "board/grid/LayeredBoardPiece.h"

class ParticleSystem;

/// A cell overgrown with layers of vines, which thin out with a cross-fade and a burst of leaves.
class VinesBoardPiece : public LayeredBoardPiece {
public:
    static void Describe(TypeBuilder<VinesBoardPiece>& type);

protected:
    void OnWake() override;
    void OnAnimationStarted() override;
    void UpdateBackModelMaterial(int idx) override;

private:
    void FadeIn(Renderer& model) const;
    /// Hides the model at the end.
    void FadeOut(Renderer& model) const;
    Routine PlayBurst(int layersLeft);

    /// By the layers left; the last serves for more.
    std::vector<Ref<ParticleSystem>> particleEffects;
    /// Shows the thicker vines while they fade; may be none.
    Ref<Renderer> modelForCrossFade;
    float materialCrossFadeDuration = 1;
};
