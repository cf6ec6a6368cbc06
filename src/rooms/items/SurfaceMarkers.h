#pragma once

#include "engine/world/Component.h"

// These mark the parts of a room that the editor searches for a free spot. Each needs a box collider and a scale of 1.
class FloorSurface : public Component {};
class WallSurface : public Component {};
class LadderSurface : public Component {};
class CeilingSurface : public Component {};

/// Marks a ceiling that is taken away while the room is seen from above.
class CeilingZoomCollider : public Component {};

/// Marks a collider that ornaments may stand on, although it is no table.
class OrnamentCollider : public Component {
public:
    static void Describe(TypeBuilder<OrnamentCollider>& type);

    /// Ornaments climb onto it from the floor, and it does not stop other furniture.
    bool AllowAllBuildables() const { return allowAllBuildables; }

private:
    bool allowAllBuildables = false;
};
