#pragma once

#include "engine/world/Component.h"

/// Sounds Tumblet's hops, for the events of his clips.
class TumbletSFX : public Component {
public:
    static void Describe(TypeBuilder<TumbletSFX>& type);

    void PlayJump();
    void PlayBounce() { PlayJump(); }
};
