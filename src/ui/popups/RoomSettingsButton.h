#pragma once

#include "engine/world/Component.h"

/// Opens the settings for the button beside it.
class RoomSettingsButton : public Component {
public:
    static void Describe(TypeBuilder<RoomSettingsButton>& type);

    void OnSettingsPressed();
};
