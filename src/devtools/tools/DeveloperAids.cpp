/*
 * Holds small components that a developer attaches to objects to watch a scene: a frame-rate
 * window, the edges of a collider's box, a line from a collider, and start-up log lines. The frame
 * counter adds up a rate per frame in OnFrame, and its routine turns the sum into text and colour
 * that OnGUI then draws. The box and the line are recomputed per frame and kept for their
 * accessors to return. One free function logs a component's described fields.
 */
#include "devtools/tools/DeveloperAids.h"

#include <imgui.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "services/platform/PlatformUtilsManager.h"

REGISTER_TYPE(FPSCounter, GuiComponent);
REGISTER_TYPE(DrawBounds, Component);
REGISTER_TYPE(DrawLineFromFront, Component);
REGISTER_TYPE(LightChecker, Component);
REGISTER_TYPE(LevelLoader, Component);

void FPSCounter::Describe(TypeBuilder<FPSCounter>& type) {
    type.Field("dontDestroy", &FPSCounter::dontDestroy)
        .Field("startRect", &FPSCounter::startRect)
        .Field("updateColor", &FPSCounter::updateColor)
        .Field("allowDrag", &FPSCounter::allowDrag)
        .Field("frequency", &FPSCounter::frequency)
        .Field("nbDecimal", &FPSCounter::nbDecimal);
}

// On such a build the component removes itself and returns at once, so the object is not kept
// across scenes on its account.
void FPSCounter::OnWake() {
    if (PlatformUtilsManager::IsKalvoriBuild()) {
        RemoveComponent();
        return;
    }
    if (dontDestroy) Object().KeepAcrossScenes();
}

void FPSCounter::OnStart() { StartRoutine(Sample()); }

void FPSCounter::OnFrame() {
    // Adds this frame's own rate, multiplied by the time scale: 0.02 s adds 50 at scale 1 and 25
    // at scale 0.5. A delta of zero adds nothing, which avoids the division, but the frame is
    // still counted.
    if (Time::UnscaledDelta() > 0) accum += static_cast<double>(Time::Scale()) / Time::UnscaledDelta();
    ++frames;
}

void FPSCounter::Measure() {
    // Keeps the precision valid for fmt, which refuses a negative one, and caps the digits at 10.
    const int decimals = std::clamp(nbDecimal, 0, 10);
    // Coloured by the number as shown, so that a steady 30 that sums to 29.99998 reads as the 30.0 it shows.
    const double scale = std::pow(10.0, decimals);
    // The mean of the frames' rates, not frames over elapsed time: frames of 0.02 s and 0.05 s
    // give (50 + 20) / 2 = 35. With no frame since the last reading the result is 0 and nothing is
    // divided.
    const double fps = frames > 0 ? std::round(accum / frames * scale) / scale : 0;
    sFPS = fmt::format("{:.{}f}", fps, decimals);
    color = fps >= 30 ? Color{0, 1, 0, 1} : fps > 10 ? Color{1, 0, 0, 1} : Color{1, 1, 0, 1};
    accum = 0;
    frames = 0;
}

Routine FPSCounter::Sample() {
    for (;;) {
        Measure();
        // The wait hands control back to the engine; without it the loop would never end. The
        // frequency is read anew each round, so a changed value counts from the next wait.
        co_await Seconds{frequency};
    }
}

void FPSCounter::OnGUI() {
    const Color shown = updateColor ? color : Colors::white;
    // With dragging allowed, the position is set only when the window appears, or it would undo
    // the user's drag. Otherwise it is set each frame and the window follows startRect.
    ImGui::SetNextWindowPos({startRect.x, startRect.y}, allowDrag ? ImGuiCond_Appearing : ImGuiCond_Always);
    ImGui::SetNextWindowSize({startRect.width, startRect.height});
    ImGui::PushID(this);
    ImGui::Begin("###fpscounter", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                     (allowDrag ? 0 : ImGuiWindowFlags_NoMove));
    const ImVec2 at = ImGui::GetWindowPos();
    startRect.x = at.x;
    startRect.y = at.y;
    const std::string text = sFPS + " FPS";
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    ImGui::SetCursorPos({(startRect.width - size.x) / 2, (startRect.height - size.y) / 2});
    ImGui::TextColored({shown.r, shown.g, shown.b, shown.a}, "%s", text.c_str());
    ImGui::End();
    ImGui::PopID();
}

void DrawBounds::Describe(TypeBuilder<DrawBounds>& type) {
    type.Field("color", &DrawBounds::color).Field("shouldDrawBounds", &DrawBounds::shouldDrawBounds);
}

void DrawBounds::SetShouldDraw(bool draw) {
    shouldDrawBounds = draw;
    Log::Info("{}", draw ? "Showing bounds!" : "Hiding bounds!");
}

void DrawBounds::OnFrame() {
    if (!shouldDrawBounds) return;
    // Must come before the edges are filled, since they take the values of the corner fields.
    // While drawing is off, the edges keep the last box.
    CalcPositons();
    edges = {{{v3FrontTopLeft, v3FrontTopRight},
              {v3FrontTopRight, v3FrontBottomRight},
              {v3FrontBottomRight, v3FrontBottomLeft},
              {v3FrontBottomLeft, v3FrontTopLeft},
              {v3BackTopLeft, v3BackTopRight},
              {v3BackTopRight, v3BackBottomRight},
              {v3BackBottomRight, v3BackBottomLeft},
              {v3BackBottomLeft, v3BackTopLeft},
              {v3FrontTopLeft, v3BackTopLeft},
              {v3FrontTopRight, v3BackTopRight},
              {v3FrontBottomRight, v3BackBottomRight},
              {v3FrontBottomLeft, v3BackBottomLeft}}};
}

// Fills the eight corner fields from the collider's size and the object's position. Front is the
// lower z and back the higher, top the higher y. Without a box collider it logs an error and
// leaves the corners as they were.
void DrawBounds::CalcPositons() {
    const Ref<BoxCollider> box = GetComponent<BoxCollider>();
    if (!box) {
        Log::Error("!!!! Couldn't calc bounds!");
        return;
    }
    const Vec3 s = box->WorldBounds().size;
    const Vec3 c = Object().Position() + s / 2.0f;
    const auto corner = [&](float x, float y, float z) { return Object().TransformPoint({x, y, z}); };
    const float front = c.z - s.z, back = c.z + s.z, top = c.y + s.y, bottom = c.y - s.y;
    const float left = c.x - s.x, right = c.x + s.x;
    v3FrontTopLeft = corner(left, top, front);
    v3FrontTopRight = corner(right, top, front);
    v3FrontBottomLeft = corner(left, bottom, front);
    v3FrontBottomRight = corner(right, bottom, front);
    v3BackTopLeft = corner(left, top, back);
    v3BackTopRight = corner(right, top, back);
    v3BackBottomLeft = corner(left, bottom, back);
    v3BackBottomRight = corner(right, bottom, back);
}

void DrawLineFromFront::Describe(TypeBuilder<DrawLineFromFront>& type) {
    type.Field("LineDistance", &DrawLineFromFront::LineDistance);
}

void DrawLineFromFront::OnFrame() {
    const Ref<BoxCollider> box = GetComponent<BoxCollider>();
    if (!box) return;
    const Vec3 from = box->Object().Position();
    // The minus sends the line backwards: from (0, 1, 0) with forward (0, 0, 1) and a distance of
    // 5, it ends at (0, 1, -5).
    line = {from, from - box->Object().Forward() * LineDistance};
}

void LightChecker::OnWake() {
    // Taken once at wake, so lights added later are not in the list.
    LightList = GetComponentsInChildren<Light>();
    Log::Info("DEBUG DEV: LightChecker...");
    std::string text;
    for (const Ref<Light>& light : LightList)
        text +=
            fmt::format("Found '{0}': IsActive={1}\n", light->Object().Name(), light->IsEnabled() ? "True" : "False");
    Log::Info("{}", text);
}

void LevelLoader::OnStart() {
    Log::Info("DEBUG DEV: Loading level...");
    Log::Info("DEUG DEV: DONE!");
}

void SerializerUtils::WriteToBinaryStream(Component& targetObj, std::ostream&) {
    // The cast to void* gives the address of the whole object, whatever part of it the Component
    // reference names, and the fields are looked up from that address.
    for (const FieldAddress& field : targetObj.Type().Fields(dynamic_cast<void*>(&targetObj))) {
        const Json value = field.type->write(field.address);
        Log::Info("{0} -> {1} = {2}", targetObj.Object().Name(), field.name,
                  value.IsString() ? value.AsString() : value.Dump());
    }
    Log::Info("Public properties:");
}
