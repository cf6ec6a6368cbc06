#pragma once

#include "engine/world/Component.h"

/// Keeps its object, and the managers below it, through every scene load.
class AppSettings : public Component {
private:
    void OnWake() override;
};
