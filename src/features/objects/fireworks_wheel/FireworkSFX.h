#pragma once

#include "engine/world/Component.h"

/// Keeps the fireworks sound going for as long as its object is shown.
class FireworkSFX : public Component {
public:
    static void Describe(TypeBuilder<FireworkSFX>& /*type*/) {}

protected:
    void OnLateFrame() override;
};
