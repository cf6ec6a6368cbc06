#include "devtools/debugger/GUIScrollWindowBase.h"

#include <imgui.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"

REGISTER_TYPE(Quarvel::Vantle::Debugger::GUIScrollWindowBase, GuiComponent, "GUIScrollWindowBase");

namespace Quarvel::Vantle::Debugger {

void GUIScrollWindowBase::SetVisible(bool b) {
    if (!_visible && b) _focused = true;
    if (blocker) blocker->SetActive(b);
    _visible = b;
}

void GUIScrollWindowBase::RunTouchGesture() {
    if (_touchInputConsumed) {
        if (_multiTouch) {
            if (Input::TouchCount() <= 3) _touchInputConsumed = false;
        } else if (Input::TouchCount() == 0) {
            _touchInputConsumed = false;
            _touchTime = 0;
        }
        return;
    }
    if (_multiTouch) {
        if (GUIInput::GetCornerTouch(Corners::All)) {
            SetVisible(!_visible);
            _touchInputConsumed = true;
        }
        return;
    }
    if (!GUIInput::GetCornerTouch(Corners::BottomRight)) {
        _touchTime = 0;
        return;
    }
    _touchTime += Time::UnscaledDelta();
    if (_touchTime > 2) {
        SetVisible(!_visible);
        _touchInputConsumed = true;
        _touchTime = 0;
    }
}

void GUIScrollWindowBase::ViewScroll() {
    const ImGuiIO& io = ImGui::GetIO();
    const Vec2 mouse = DebuggerSharedGUI::MousePosition();
    if (ImGui::IsMouseClicked(0)) _origin = _windowRect.Contains(mouse) ? mouse : Vec2(0);
    if (ImGui::IsMouseReleased(0)) {
        _scrolling = false;
        _origin = Vec2(0);
        return;
    }
    if (_origin == Vec2(0) || !ImGui::IsMouseDown(0)) return;
    const Vec2 offset = mouse - _origin;
    if (glm::dot(offset, offset) > kScrollThreshold * kScrollThreshold) _scrolling = true;
    if (_scrolling) {
        ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
        ImGui::SetScrollX(ImGui::GetScrollX() - io.MouseDelta.x);
        _scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
}

void GUIScrollWindowBase::JoinSharedGUI() {
    RegisterWithSharedGUI();
    if (!_skin) _skin = GetSharedSkin();
}

void GUIScrollWindowBase::ToggleOnKey() {
    if (Input::KeyPressed(toggle)) SetVisible(!visible());
}

void GUIScrollWindowBase::ResizeConsole() {
    const Vec2 mouse = DebuggerSharedGUI::MousePosition();
    const Rect handle{_windowRect.x + _windowRect.width - 15, _windowRect.y + _windowRect.height - 15, 15, 15};
    if (ImGui::IsMouseClicked(0) && handle.Contains(mouse)) _resize = true;
    if (_resize && ImGui::IsMouseDown(0)) {
        _windowRect.width += ImGui::GetIO().MouseDelta.x;
        _windowRect.height += ImGui::GetIO().MouseDelta.y;
    }
    if (ImGui::IsMouseReleased(0)) _resize = false;
}

bool GUIScrollWindowBase::BeginWindow(const char* title, int id) {
    const GUISkin skin = _skin.value_or(GUISkin{});
    ImGui::SetNextWindowPos({_windowRect.x, _windowRect.y});
    ImGui::SetNextWindowSize({_windowRect.width, _windowRect.height});
    ImGui::PushStyleColor(ImGuiCol_WindowBg,
                          ImVec4(skin.windowColor.r, skin.windowColor.g, skin.windowColor.b, skin.windowColor.a));
    const std::string label = fmt::format("{}###debugger{}", title, id);
    const bool open = ImGui::Begin(label.c_str(), nullptr,
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                       ImGuiWindowFlags_NoSavedSettings);
    ImGui::SetWindowFontScale(skin.fontScale);
    return open;
}

void GUIScrollWindowBase::EndWindow() {
    ImGui::End();
    ImGui::PopStyleColor();
}

}  // namespace Quarvel::Vantle::Debugger
