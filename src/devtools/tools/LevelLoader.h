#pragma once

#include "engine/world/Component.h"

/// Logs two lines when it starts.
class LevelLoader : public Component {
private:
    void OnStart() override;
};
