/*
 * Each frame, puts the object back at its offset if x or y differs: offset {1, 2, 0} gives {10,
 * 10, 0}.
 */
#include "rooms/RoomContainer.h"

#include "engine/Engine.h"

REGISTER_TYPE(RoomContainer, Component);

void RoomContainer::Describe(TypeBuilder<RoomContainer>& type) {
    type.Field("desiredOffset", &RoomContainer::desiredOffset);
}

void RoomContainer::OnFrame() {
    const Vec3 target = desiredOffset * roomMaxDimensions;
    if (Vec2(target) != Vec2(Object().Position())) Object().SetPosition(target);
}
