#pragma once

#include "engine/world/Component.h"

/// Receives the events of the great Grumbolt's clips, and passes each to the level's snow effect.
class GrumboltAnimEvents : public Component {
public:
    static void Describe(TypeBuilder<GrumboltAnimEvents>& type);

    void PlayRoarSound();
    void CreateRoarVisualEffect();
    void StartLogicalEffect();
    void DestroyRoarVisualEffect();
    void StartCharacterRoarAnim();
    void StartCharacterExitAnim();
    void MarkEndOfEffect();
};
