#pragma once

#include "board/tiles/DestroyEffect.h"

/// A spike of ice whose two halves, "Break1" and "Break2", shatter down onto its child "Collision".
class GlacierSpikeEffect : public DestroyEffect {
public:
    static void Describe(TypeBuilder<GlacierSpikeEffect>& type);

    /// For the effect's clip to call.
    void StartParticles();
};
