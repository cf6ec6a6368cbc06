/*
 * Shows a message box that sleeps until ShowDialog gives it a text, and that removes its own
 * component on "OK".
 */
#include "devtools/tools/DebugGUIDialog.h"

#include <imgui.h>

#include "engine/Engine.h"

REGISTER_TYPE(DebugGUIDialog, GuiComponent);

void DebugGUIDialog::OnWake() {
    const int w = Screen::Width(), h = Screen::Height();
    // A third of the screen each way, centred: at 1200 by 900 the box starts at (400, 300) and
    // measures 400 by 300.
    windowRect = {static_cast<float>(w / 2 - w / 6), static_cast<float>(h / 2 - h / 6), static_cast<float>(w / 3),
                  static_cast<float>(h / 3)};
    SetEnabled(false);
}

void DebugGUIDialog::ShowDialog(const std::string& dialogTitle, const std::string& dialogMessage) {
    title = dialogTitle;
    message = "\n\n\n" + dialogMessage + "\n\n\n";
    SetEnabled(true);
}

void DebugGUIDialog::OnGUI() {
    ImGui::SetNextWindowPos({windowRect.x, windowRect.y});
    ImGui::SetNextWindowSize({windowRect.width, windowRect.height});
    const std::string label = title + "###debugguidialog";
    ImGui::Begin(label.c_str(), nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings);
    // The message goes in as an argument, so a percent sign in it is not read as a format.
    ImGui::TextWrapped("%s", message.c_str());
    if (ImGui::Button("\n\nOK\n\n", {-1, 0})) RemoveComponent();
    ImGui::End();
}
