/*
 * Lists the active root objects of the loaded scenes and draws them as a foldable tree. OnGUI
 * refreshes the root list at intervals, drops empty references and then draws, with one recursive
 * call for each object shown. Fold state lives in _expanded, apart from the root list, so a
 * refresh does not close anything. Clicking a name puts a new InspectableElement into
 * GUIInspector::inspectedObject, which is how the choice reaches the inspector window.
 */
#include "devtools/debugger/inspector/GUIHierarchy.h"

#include <imgui.h>

#include "devtools/debugger/inspector/GUIInspector.h"
#include "engine/Engine.h"

REGISTER_TYPE(Quarvel::Vantle::Debugger::Modules::Inspector::GUIHierarchy,
              Quarvel::Vantle::Debugger::GUIScrollWindowBase, "GUIHierarchy");

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

namespace {
constexpr int hierarchyWindowId = 101;
}  // namespace

void GUIHierarchy::RefreshObjects() {
    _lastRefresh = Time::Unscaled();
    _rootObjects.clear();
    for (const Ref<SceneObject>& root : Scenes::Roots())
        if (root->IsActive()) _rootObjects.push_back(root);
    // Case is ignored, and roots with equal names keep the order in which Scenes::Roots() gave
    // them.
    std::ranges::stable_sort(_rootObjects, [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
        return Strings::ToLower(a->Name()) < Strings::ToLower(b->Name());
    });
}

void GUIHierarchy::OnGUI() {
    if (!visible()) {
        _focused = false;
        return;
    }
    if (ImGui::IsMouseClicked(0)) _focused = _windowRect.Contains(DebuggerSharedGUI::MousePosition());
    // _lastRefresh starts far in the past, so the first visible frame fills the list.
    if (Time::Unscaled() - _lastRefresh > _refreshInterval) RefreshObjects();
    std::erase_if(_rootObjects, [](const Ref<SceneObject>& object) { return !object; });
    std::erase_if(_expanded, [](const Ref<SceneObject>& object) { return !object; });
    DrawRuntimeGUI();
}

void GUIHierarchy::DrawRuntimeGUI() {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    _windowRect = {0, 0, w / 2, h};
    if (BeginWindow("Hierarchy", hierarchyWindowId)) {
        ViewScroll();
        // Walks a copy, so a change to _rootObjects during the drawing could not invalidate the
        // loop.
        for (const Ref<SceneObject>& root : std::vector(_rootObjects)) DrawObjectRecursively(root, 0);
    }
    EndWindow();
}

void GUIHierarchy::DrawObjectRecursively(const Ref<SceneObject>& object, int indent) {
    if (!object) return;
    // The object's address keeps the buttons of objects with the same name apart.
    ImGui::PushID(object.Peek());
    // A skin with a foldout style indents by its width and folds with it; without one, by 24 pixels with buttons.
    const auto foldout = _skin ? _skin->customStyles.find("Foldout") : std::map<std::string, float>::iterator();
    // _skin is tested first because without it foldout belongs to no map.
    const bool hasFoldout = _skin && foldout != _skin->customStyles.end();
    const float step = hasFoldout ? foldout->second : 24;
    const auto expanded = std::ranges::find(_expanded, object);
    const bool isExpanded = expanded != _expanded.end();
    if (object->ChildCount() > 0) {
        ImGui::Dummy({step * static_cast<float>(indent), 0});
        ImGui::SameLine();
        const bool pressed = hasFoldout ? ImGui::ArrowButton("##fold", isExpanded ? ImGuiDir_Down : ImGuiDir_Right)
                                        : ImGui::Button(isExpanded ? "-" : "+", {step, 0});
        // isExpanded keeps the state from before the click, so the children appear or vanish at
        // the next draw.
        if (pressed) {
            if (isExpanded)
                _expanded.erase(expanded);
            else
                _expanded.push_back(object);
        }
    } else {
        // As wide as the fold control and its gap, so that the names line up.
        ImGui::Dummy({step * static_cast<float>(indent + 1) + ImGui::GetStyle().ItemSpacing.x, 0});
    }
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Text, object->IsActive() ? ImVec4(1, 1, 1, 1) : ImVec4(0.5f, 0.5f, 0.5f, 1));
    if (ImGui::Button(object->Name().c_str()))
        GUIInspector::inspectedObject = std::make_unique<InspectableElement>(object);
    ImGui::PopStyleColor();
    if (isExpanded)
        for (const Ref<SceneObject>& child : object->Children()) DrawObjectRecursively(child, indent + 1);
    ImGui::PopID();
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
