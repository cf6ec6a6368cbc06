#pragma once

#include "engine/world/Component.h"

/// Holds a room at its place in the world.
class RoomContainer : public Component {
public:
    static void Describe(TypeBuilder<RoomContainer>& type);

    /// Counted in rooms along each axis.
    void SetDesiredOffset(Vec3 offset) { desiredOffset = offset; }

private:
    static inline const Vec3 roomMaxDimensions{10, 5, 10};

    void OnFrame() override;

    Vec3 desiredOffset{0};
};
