/*
 * Fades the coin through "_Alpha" on its renderer's own material, or through a tintable widget
 * when there is no renderer; with neither, the call does nothing.
 */
#include "core/visual/effects/GameCoinController.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(GameCoinController, Component);

void GameCoinController::Describe(TypeBuilder<GameCoinController>& type) {
    type.Field("targetScale", &GameCoinController::targetScale);
}

void GameCoinController::UpdateAlpha(float value) {
    if (const Ref<Renderer> renderer = GetComponentInChildren<Renderer>()) {
        renderer->OwnMaterial()->SetFloat("_Alpha", value);
    } else if (const Ref<Tintable> widget = GetComponent<Tintable>()) {
        widget->SetAlpha(value);
    }
}
