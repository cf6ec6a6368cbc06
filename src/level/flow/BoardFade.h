#pragma once

#include "core/visual/camera/ImageEffectGameSDFFade.h"

/// The fades of the tiles' camera and the board's, which always run together.
struct BoardFade {
    static void Describe(TypeBuilder<BoardFade>& type);

    /// From 0, where the board shows, to 1, where it is gone, or the other way.
    void Run(float from, float to, float seconds) const;
    void SetEnabled(bool isEnabled) const;

    Ref<ImageEffectGameFade> gameCameraFade;
    Ref<ImageEffectGameSDFFade> gameBoardCameraFade;
};
