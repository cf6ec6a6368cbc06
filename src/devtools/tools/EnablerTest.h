#pragma once

#include "engine/gui/ImmediateGui.h"

/// Says when it is switched on and off, and lists the crash reports of earlier runs.
class EnablerTest : public GuiComponent {
public:
    void OnGUI() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};
