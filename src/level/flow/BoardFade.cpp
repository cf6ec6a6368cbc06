/*
 * Gives both camera fades the starting amount before switching them on, so neither appears with an
 * old value, then drives the pair from a single tween.
 */
#include "level/flow/BoardFade.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

void BoardFade::Describe(TypeBuilder<BoardFade>& type) {
    type.Field("gameCameraFade", &BoardFade::gameCameraFade);
    type.Field("gameBoardCameraFade", &BoardFade::gameBoardCameraFade);
}

void BoardFade::Run(float from, float to, float seconds) const {
    // Captures a copy of the struct, since the tween goes on calling this after Run has returned.
    const auto setAmount = [*this](float amount) {
        gameCameraFade->fadePercentage = amount;
        gameBoardCameraFade->fadePercentage = amount;
    };
    setAmount(from);
    SetEnabled(true);
    Tween::On(gameCameraFade->Object(), seconds).Value(from, to, setAmount);
}

void BoardFade::SetEnabled(bool isEnabled) const {
    gameCameraFade->SetEnabled(isEnabled);
    gameBoardCameraFade->SetEnabled(isEnabled);
}
