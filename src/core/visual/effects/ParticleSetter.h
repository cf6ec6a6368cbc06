#pragma once

#include "engine/tween/Keyframes.h"
#include "engine/world/Component.h"

/// Lets an effect be recoloured: passes a colour and a gradient on to the particle system beside it.
class ParticleSetter : public Component {
public:
    static void Describe(TypeBuilder<ParticleSetter>& type);

    /// An empty gradient leaves the system's own.
    void SetInfo(Color color, const Gradient& gradient = {});

private:
    bool setColor = true;
    bool setGradient = true;
};
