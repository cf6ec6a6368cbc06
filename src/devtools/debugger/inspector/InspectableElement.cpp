/*
 * Keeps one inspector for the object's transform and one per component, and draws them as titled
 * sections. Construction calls GetObjectInspectors, which creates what is missing through
 * GetComponentInspector. DrawObjectInspected first runs CheckForNewComponents, so that the entries
 * match the object's components before a section is drawn. Inspectors come from the
 * RuntimeInspector module, or are the default kind when that module is absent.
 */
#include "devtools/debugger/inspector/InspectableElement.h"

#include <imgui.h>

#include "devtools/debugger/ModuleManager.h"
#include "devtools/debugger/inspector/DefaultRuntimeInspector.h"
#include "devtools/debugger/inspector/RuntimeInspector.h"
#include "engine/Engine.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

InspectableElement::InspectableElement(const Ref<SceneObject>& object) : _object(object) { GetObjectInspectors(); }

namespace {
RuntimeInspector* Registry() { return ModuleManager::GetModule<RuntimeInspector>(); }
}  // namespace

void InspectableElement::GetObjectInspectors() {
    if (!_object) return;
    if (!_transformInspector) {
        RuntimeInspector* registry = Registry();
        _transformInspector =
            registry ? registry->GetInspectorForType("Transform") : std::make_unique<DefaultRuntimeInspector>();
        // The target is set before Init because Init may read it, as the default inspector does.
        _transformInspector->target.transformOf = _object;
        _transformInspector->Init();
    }
    for (const Ref<Component>& component : _object->Components())
        if (!_inspectors.contains(component)) GetComponentInspector(component);
}

// The component must not be null. A second inspector for the same component is refused with a
// logged error, so the callers test _inspectors first.
void InspectableElement::GetComponentInspector(const Ref<Component>& component) {
    if (_inspectors.contains(component)) {
        Log::Error("The component '{0}' was already registered.", component->DebugName());
        return;
    }
    RuntimeInspector* registry = Registry();
    std::unique_ptr<CustomRuntimeInspectorBase> inspector =
        registry ? registry->GetInspectorForType(component->Type().Name())
                 : std::make_unique<DefaultRuntimeInspector>();
    inspector->target.component = component;
    inspector->Init();
    _inspectors.emplace(component, std::move(inspector));
}

void InspectableElement::CheckForNewComponents() {
    if (!_object) return;
    const std::vector<Ref<Component>> components = _object->Components();
    for (const Ref<Component>& component : components)
        if (!_inspectors.contains(component)) GetComponentInspector(component);
    // An entry goes when its component reference is empty or the object no longer lists the
    // component.
    std::erase_if(_inspectors, [&](const auto& entry) {
        return !entry.first || std::ranges::find(components, entry.first) == components.end();
    });
}

void InspectableElement::DrawObjectInspected(const Rect& windowRect) {
    CheckForNewComponents();
    const auto section = [&](const std::string& title, CustomRuntimeInspectorBase& inspector) {
        // Two components of one type have the same title and field names; the inspector's address
        // keeps their widgets apart.
        ImGui::PushID(&inspector);
        ImGui::Separator();
        const float width = ImGui::CalcTextSize(title.c_str()).x;
        // Centres the title: 300 pixels of room and a title 100 wide give 100, and a title wider
        // than the room starts at 0.
        ImGui::SetCursorPosX(std::max(0.0f, (ImGui::GetContentRegionAvail().x - width) / 2));
        ImGui::TextColored({0.45f, 1, 0.45f, 1}, "%s", title.c_str());
        inspector.position = windowRect;
        inspector.OnInspectorGUI();
        ImGui::PopID();
    };
    if (_transformInspector) section("Transform", *_transformInspector);
    for (const Ref<Component>& component : _object->Components()) {
        const auto inspector = _inspectors.find(component);
        if (inspector != _inspectors.end()) section(component->Type().Name(), *inspector->second);
    }
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
