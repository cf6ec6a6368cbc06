#pragma once

#include "engine/world/Component.h"

/// A label that tells which tutorial runs and at which step.
class DebugTutoButton : public Component {
public:
    /// "NOT IN TUTORIAL", or the running tutorial and its next step.
    static std::string Text();
    void UpdateText();

private:
    void OnFrame() override { UpdateText(); }
};
