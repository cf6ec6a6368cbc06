#pragma once

#include <imgui.h>

/// The test scenes' demo panels: a bare area over the scene, with no frame, title or remembered place.
inline constexpr ImGuiWindowFlags demoAreaFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground;
