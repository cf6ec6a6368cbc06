#pragma once

#include "engine/world/Component.h"

/// Hides the ceiling's mesh while a pan or a flight has the camera above it, where it would cover the room.
class CeilingCutaway : public Component {
public:
    static void Describe(TypeBuilder<CeilingCutaway>& type);

private:
    void OnLateFrame() override;

    /// That of its lowest beam.
    float height = 0;
};
