/*
 * Draws the object held in the static inspectedObject, which GUIHierarchy fills on a click, and at
 * intervals has it create inspectors for components that lack one.
 */
#include "devtools/debugger/inspector/GUIInspector.h"

#include <imgui.h>

#include "engine/Engine.h"

REGISTER_TYPE(Quarvel::Vantle::Debugger::Modules::Inspector::GUIInspector,
              Quarvel::Vantle::Debugger::GUIScrollWindowBase, "GUIInspector");

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

namespace {
constexpr int inspectorWindowId = 100;
}  // namespace

void GUIInspector::OnWake() {
    JoinSharedGUI();
    if (_skin) _skin->wordWrap = false;
}

void GUIInspector::OnGUI() {
    if (!visible()) {
        _focused = false;
        return;
    }
    // _windowRect still holds the area of the last draw here, since DrawRuntimeGUI sets it further
    // down.
    if (ImGui::IsMouseClicked(0)) _focused = _windowRect.Contains(DebuggerSharedGUI::MousePosition());
    if (inspectedObject && Time::Unscaled() - _lastRefresh > _refreshInterval) {
        _lastRefresh = Time::Unscaled();
        inspectedObject->GetObjectInspectors();
    }
    DrawRuntimeGUI();
}

void GUIInspector::DrawRuntimeGUI() {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    _windowRect = {w / 2, 0, w / 2, h};
    const std::string title = inspectedObject ? "Inspector - " + inspectedObject->name() : "Inspector";
    if (BeginWindow(title.c_str(), inspectorWindowId)) {
        ViewScroll();
        // Has to come before the drawing, because DrawObjectInspected dereferences the object
        // without a test; the window itself stays, with nothing in it.
        if (inspectedObject && !inspectedObject->inspectedExists()) inspectedObject.reset();
        if (inspectedObject) inspectedObject->DrawObjectInspected(_windowRect);
    }
    EndWindow();
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
