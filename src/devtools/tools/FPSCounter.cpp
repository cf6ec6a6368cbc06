/*
 * Shows the frame rate in a small window. OnFrame adds up a rate for each frame, the routine begun
 * in OnStart calls Measure at intervals to turn the sum into text and colour, and OnGUI draws the
 * latest reading. Measure also empties the sum, so calling it from elsewhere shortens the span of
 * the next reading.
 */
#include "devtools/tools/FPSCounter.h"

#include <imgui.h>

#include "engine/Engine.h"
#include "services/platform/PlatformUtilsManager.h"

REGISTER_TYPE(FPSCounter, GuiComponent);

void FPSCounter::Describe(TypeBuilder<FPSCounter>& type) {
    type.Field("dontDestroy", &FPSCounter::dontDestroy)
        .Field("startRect", &FPSCounter::startRect)
        .Field("updateColor", &FPSCounter::updateColor)
        .Field("allowDrag", &FPSCounter::allowDrag)
        .Field("frequency", &FPSCounter::frequency)
        .Field("nbDecimal", &FPSCounter::nbDecimal);
}

void FPSCounter::OnWake() {
    if (PlatformUtilsManager::IsKalvoriBuild()) {
        RemoveComponent();
        return;
    }
    if (dontDestroy) Object().KeepAcrossScenes();
}

void FPSCounter::OnStart() { StartRoutine(Sample()); }

void FPSCounter::OnFrame() {
    if (Time::UnscaledDelta() > 0) accum += static_cast<double>(Time::Scale()) / Time::UnscaledDelta();
    ++frames;
}

void FPSCounter::Measure() {
    const int decimals = Clamp(nbDecimal, 0, 10);
    // Coloured by the number as shown, so that a steady 30 that sums to 29.99998 reads as the 30.0 it shows.
    const double scale = std::pow(10.0, decimals);
    // Rounds before the colour is chosen: with one decimal, 29.96 becomes 30.0 and is green, while
    // 29.94 becomes 29.9 and is red.
    const double fps = frames > 0 ? std::round(accum / frames * scale) / scale : 0;
    sFPS = fmt::format("{:.{}f}", fps, decimals);
    color = fps >= 30 ? Color{0, 1, 0, 1} : fps > 10 ? Color{1, 0, 0, 1} : Color{1, 1, 0, 1};
    accum = 0;
    frames = 0;
}

Routine FPSCounter::Sample() {
    for (;;) {
        Measure();
        co_await Seconds{frequency};
    }
}

void FPSCounter::OnGUI() {
    const Color shown = updateColor ? color : Colors::white;
    ImGui::SetNextWindowPos({startRect.x, startRect.y}, allowDrag ? ImGuiCond_Appearing : ImGuiCond_Always);
    ImGui::SetNextWindowSize({startRect.width, startRect.height});
    ImGui::PushID(this);
    ImGui::Begin("###fpscounter", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                     (allowDrag ? 0 : ImGuiWindowFlags_NoMove));
    // Writes the window's place back into startRect, so a drag is remembered and used again if the
    // window reappears.
    const ImVec2 at = ImGui::GetWindowPos();
    startRect.x = at.x;
    startRect.y = at.y;
    const std::string text = sFPS + " FPS";
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    // Centres the text: a 45-wide text in a 75-wide window starts at (75 - 45) / 2 = 15.
    ImGui::SetCursorPos({(startRect.width - size.x) / 2, (startRect.height - size.y) / 2});
    ImGui::TextColored({shown.r, shown.g, shown.b, shown.a}, "%s", text.c_str());
    ImGui::End();
    ImGui::PopID();
}
