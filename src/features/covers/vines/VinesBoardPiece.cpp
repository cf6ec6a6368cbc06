/*
 * Shows a cell of vines losing a layer, on top of what LayeredBoardPiece does. OnAnimationStarted
 * reads how many layers are left, starts a particle burst for that number and fades between the
 * old look and the new. Both fades go through one helper that first stops what runs on the model,
 * so two of them do not fight over its alpha.
 */
#include "features/covers/vines/VinesBoardPiece.h"

#include "board/level_text/LevelGrammar.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(VinesBoardPiece, LayeredBoardPiece);

namespace {

const GrammarEntry vinesCell{
    CellKindRow{.kind = 3, .templateName = "VinesBoardPiece", .setUp = LayeredBoardPiece::SetUpLayers}};

/// Ends any fade that the model is in.
Tween Fade(Renderer& model, float from, float to, float seconds) {
    const auto setAlpha = [&model](float alpha) { model.OwnMaterial()->SetFloat("_Alpha", alpha); };
    Tween::StopAllOn(model.Object());
    model.SetEnabled(true);
    // Set at once, so no frame shows the alpha of an earlier fade.
    setAlpha(from);
    return Tween::On(&model, seconds).Value(from, to, setAlpha);
}

}  // namespace

void VinesBoardPiece::Describe(TypeBuilder<VinesBoardPiece>& type) {
    type.Field("particleEffects", &VinesBoardPiece::particleEffects)
        .Field("modelForCrossFade", &VinesBoardPiece::modelForCrossFade)
        .Field("materialCrossFadeDuration", &VinesBoardPiece::materialCrossFadeDuration);
}

void VinesBoardPiece::OnWake() {
    resourcePath = "tile_vines";
    LayeredBoardPiece::OnWake();
}

void VinesBoardPiece::OnAnimationStarted() {
    const int layersLeft = NumLayers();
    StartRoutine(PlayBurst(layersLeft));
    if (layersLeft == 0) return FadeOut(*backModel);

    // Must come before FadeIn, because it stops the tweens on the back model. With 2 layers left
    // the back model takes index 1, while the cross-fade model gets index 2, the look before the
    // loss.
    UpdateBackModelMaterial(layersLeft - 1);
    FadeIn(*backModel);
    if (modelForCrossFade) {
        modelForCrossFade->SetMaterial(materialArray.at(layersLeft));
        FadeOut(*modelForCrossFade);
    }
}

void VinesBoardPiece::UpdateBackModelMaterial(int idx) {
    // Vines that grow back must not go on fading.
    Tween::StopAllOn(backModel->Object());
    LayeredBoardPiece::UpdateBackModelMaterial(idx);
}

void VinesBoardPiece::FadeIn(Renderer& model) const { Fade(model, 0, 1, materialCrossFadeDuration); }

void VinesBoardPiece::FadeOut(Renderer& model) const {
    Fade(model, 1, 0, materialCrossFadeDuration).OnComplete([&model] { model.SetEnabled(false); });
}

Routine VinesBoardPiece::PlayBurst(int layersLeft) {
    // With an empty list, size() - 1 below would wrap round to a huge index.
    if (particleEffects.empty()) co_return;
    // With 2 effects, 0 layers left plays the first, and 1 or more the second.
    const Ref<ParticleSystem> burst = particleEffects[std::min<size_t>(layersLeft, particleEffects.size() - 1)];
    burst->Object().SetActive(true);
    burst->Play();
    while (burst->IsPlaying()) co_await NextFrame{};
    burst->Object().SetActive(false);
}
