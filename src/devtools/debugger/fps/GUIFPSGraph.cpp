/*
 * Keeps a history of frame rate measurements and draws it as coloured bars over a labelled scale.
 * OnEnable clears the history and subscribes to the FPS module's Sample event, OnSample shifts
 * each new value in and finds the peak again, and OnGUI scales everything by that peak. OnDisable
 * ends the subscription, whose callback captures this component.
 */
#include "devtools/debugger/fps/GUIFPSGraph.h"

#include <imgui.h>

#include "core/console/CLIAttributes.h"
#include "devtools/debugger/ModuleManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(Quarvel::Vantle::Debugger::Modules::Fps::GUIFPSGraph, GuiComponent, "GUIFPSGraph");

namespace Quarvel::Vantle::Debugger::Modules::Fps {

namespace {

const CLICommandAttribute graph("fps.graph", "Enables/Disables the fps graph. [show/hide]", &GUIFPSGraph::Command);

}  // namespace

std::string GUIFPSGraph::Command(const std::vector<std::string>& argv) {
    return DebuggerSharedGUI::CommandShowHide<GUIFPSGraph>(argv, "Quarvel.Vantle.Debugger.Modules.Fps.GUIFPSGraph");
}

void GUIFPSGraph::OnEnable() {
    _fps = ModuleManager::GetModule<FPS>();
    _samples.fill(0);
    _maxFrame = 0;
    if (_fps) _fps->Sample.Subscribe(this, [this](float fps) { OnSample(fps); });
}

void GUIFPSGraph::OnDisable() {
    // The stored pointer is followed only if the manager still returns the same module, so one
    // that was replaced or removed meanwhile is not touched.
    if (_fps && _fps == ModuleManager::GetModule<FPS>()) _fps->Sample.UnsubscribeAll(this);
}

void GUIFPSGraph::OnSample(float fps) {
    // Copying from the back keeps the overlapping ranges intact; the oldest value drops off the
    // end and slot 0 is free for the new one.
    std::copy_backward(_samples.begin(), _samples.end() - 1, _samples.end());
    _samples[0] = fps;
    _maxFrame = *std::ranges::max_element(_samples);
}

void GUIFPSGraph::OnGUI() {
    // The heights below are divided by the peak, so there has to be a positive measurement first.
    if (!_fps || !_fps->Loaded() || _maxFrame <= 0) return;
    constexpr float left = 0, top = 10, width = 400, height = 100, bottom = top + height;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({width + 120, bottom + 20});
    ImGui::Begin("###fpsgraph", nullptr, overlayWindowFlags);
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.AddRectFilled({left, top - 6}, {width + 110, bottom + 6}, IM_COL32(20, 22, 40, 150), 6);
    for (int v = 0; v <= static_cast<int>(_maxFrame); v += 15) {
        // With a peak of 60 the line for 30 lies at 110 - 30 / 60 * 100 = 60, halfway up.
        const float y = bottom - static_cast<float>(v) / _maxFrame * height;
        draw.AddRectFilled({left, y}, {left + width, y + 1}, IM_COL32(255, 255, 255, 160));
        const std::string label = fmt::format(" {0} FPS", v);
        draw.AddText({left + width, y - ImGui::GetFontSize() / 2}, IM_COL32(255, 255, 255, 255), label.c_str());
    }
    constexpr float barWidth = width / kSampleBufferSize;
    for (int i = 0; i < kSampleBufferSize; ++i) {
        const float s = _samples[i];
        if (s <= 0) continue;
        // Between 10 and 20 the colour moves from red towards yellow: 15 gives a green of 0.5 *
        // 235 / 255, about 0.46.
        Color color = s < 10   ? Color{1, 0, 0, 1}
                      : s < 20 ? Color{1, (s - 10) / 10 * 235.0f / 255, (s - 10) / 10 * 4.0f / 255, 1}
                               : Color{0, 1, 0, 1};
        color.a = 0.5f;
        const float x = i * barWidth;
        draw.AddRectFilled({x, bottom - s / _maxFrame * height}, {x + barWidth, bottom},
                           ImGui::ColorConvertFloat4ToU32(ToImGui(color)));
    }
    ImGui::End();
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Fps
