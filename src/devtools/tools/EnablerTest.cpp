/*
 * Logs a warning when the component is switched on or off, and draws a window with a row per crash
 * report, whose buttons log its text or remove it.
 */
#include "devtools/tools/EnablerTest.h"

#include <imgui.h>

#include "engine/Engine.h"
#include "engine/platform/CrashReports.h"

REGISTER_TYPE(EnablerTest, GuiComponent);

void EnablerTest::OnEnable() { Log::Warning("Enabled"); }

void EnablerTest::OnDisable() { Log::Warning("Disabled"); }

void EnablerTest::OnGUI() {
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_Appearing);
    ImGui::Begin("###crashreports", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    ImGui::TextUnformatted("Crash reports:");
    for (const CrashReports::Report& report : CrashReports::Reports()) {
        // The report's file path is the row's ImGui ID, so the equally labelled buttons of
        // different rows stay apart.
        ImGui::PushID(report.file.string().c_str());
        ImGui::Text("Crash: %s", report.time.c_str());
        ImGui::SameLine();
        if (ImGui::Button("Log")) Log::Info("{}", report.text);
        ImGui::SameLine();
        if (ImGui::Button("Remove")) CrashReports::Remove(report);
        ImGui::PopID();
    }
    ImGui::End();
}
