/*
 * Draws the FPS module's current frame rate in a small overlay, fetching the module in OnEnable
 * and reading it afresh at every draw, with the fps.gui command to show or hide it.
 */
#include "devtools/debugger/fps/GUIFPS.h"

#include <imgui.h>

#include "core/console/CLIAttributes.h"
#include "devtools/debugger/ModuleManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(Quarvel::Vantle::Debugger::Modules::Fps::GUIFPS, GuiComponent, "GUIFPS");

namespace Quarvel::Vantle::Debugger::Modules::Fps {

namespace {

const CLICommandAttribute gui("fps.gui", "Enables/Disables the fps counter. [show/hide]", &GUIFPS::Command);

}  // namespace

std::string GUIFPS::Command(const std::vector<std::string>& argv) {
    return DebuggerSharedGUI::CommandShowHide<GUIFPS>(argv, "Quarvel.Vantle.Debugger.Modules.Fps.GUIFPS");
}

void GUIFPS::OnEnable() { _fpsModule = ModuleManager::GetModule<FPS>(); }

void GUIFPS::OnGUI() {
    // Nothing is drawn while the module is absent or not loaded.
    if (!_fpsModule || !_fpsModule->Loaded()) return;
    const float fps = _fpsModule->Fps();
    // The unrounded value picks the colour and both bounds are exclusive: with the defaults 9.7 is
    // red though the label reads 10, 10 is yellow and 20 is white.
    const Color color = fps < _lowFPS ? _lowFPSColor : fps < _midFPS ? _midFPSColor : Colors::white;
    const float w = static_cast<float>(Screen::Width());
    ImGui::SetNextWindowPos({w - 95, 0});
    ImGui::SetNextWindowSize({95, 36});
    ImGui::Begin("###fps", nullptr, overlayWindowFlags);
    const std::string label = fmt::format("{0:.0f} FPS", fps);
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 size = ImGui::CalcTextSize(label.c_str());
    const ImVec2 at{w - 95 + (95 - size.x) / 2, (36 - size.y) / 2};
    draw.AddRectFilled({w - 95, 0}, {w, 36}, IM_COL32(20, 22, 40, 170), 6);
    // The shadow goes first, one pixel right and down, so that the text covers it.
    draw.AddText({at.x + 1, at.y + 1}, IM_COL32(0, 0, 0, 200), label.c_str());
    draw.AddText(at, ImGui::ColorConvertFloat4ToU32(ToImGui(color)), label.c_str());
    ImGui::End();
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Fps
