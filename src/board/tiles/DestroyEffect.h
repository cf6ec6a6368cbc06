#pragma once

#include "engine/world/Component.h"

/// A short-lived effect whose timings also pace the tile that it is shown for.
class DestroyEffect : public Component {
public:
    static void Describe(TypeBuilder<DestroyEffect>& type);

    /// Raised by the effects that have an end of their own.
    Event<DestroyEffect&> OnEffectFinished;

    float lifeTime = 0;
    /// Seconds until the tile itself goes.
    float destroyTileTime = 0;
    /// Removes itself after `lifeTime`; otherwise whoever made it does.
    bool autoDestroy = false;

protected:
    void OnWake() override;
};
