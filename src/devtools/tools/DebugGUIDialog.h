#pragma once

#include "engine/gui/ImmediateGui.h"

/// A centred message box whose "OK" removes it.
class DebugGUIDialog : public GuiComponent {
public:
    void ShowDialog(const std::string& dialogTitle, const std::string& dialogMessage);
    void OnGUI() override;

    Rect windowRect;
    std::string title = "DialogBox";
    std::string message;

private:
    void OnWake() override;
};
