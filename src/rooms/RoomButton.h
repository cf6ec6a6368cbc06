#pragma once

#include "engine/world/Component.h"

/// Opens a panel for choosing a room.
class RoomButton : public Component {
public:
    static void Describe(TypeBuilder<RoomButton>& type);

    void OnChangeRoomV2();

private:
    Ref<SceneObject> roomSelection;
};
