#pragma once

#include "engine/widgets/LookEffect.h"
#include "engine/world/Component.h"

/// Fades its widget in, and pops it up to its size, whenever it is shown; whatever the time scale.
class Entrance : public Component, public LookEffect {
public:
    static void Describe(TypeBuilder<Entrance>& type);

    Look CurrentLook() const override;
    void OnEnable() override;

private:
    float seconds = 0.3f;
    float fromScale = 0.8f;

    double shownAt = 0;
};
