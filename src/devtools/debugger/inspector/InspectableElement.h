/*
 * Ties a scene object to the inspectors that draw it: creating one builds the inspectors, and
 * DrawObjectInspected keeps them in step with the object's components.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "devtools/debugger/inspector/CustomRuntimeInspectorBase.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

/// One inspected scene object and an inspector for each of its components.
class InspectableElement {
public:
    explicit InspectableElement(const Ref<SceneObject>& object);

    // Gives an empty string once the object is gone, so a window title can be built before
    // inspectedExists() is asked.
    std::string name() const { return _object ? _object->Name() : ""; }
    bool inspectedExists() const { return static_cast<bool>(_object); }
    const Ref<SceneObject>& Object() const { return _object; }
    void GetObjectInspectors();
    void GetComponentInspector(const Ref<Component>& component);
    void CheckForNewComponents();
    void DrawObjectInspected(const Rect& windowRect);
    std::size_t InspectorCount() const { return _inspectors.size(); }

private:
    Ref<SceneObject> _object;
    std::unique_ptr<CustomRuntimeInspectorBase> _transformInspector;
    // Owns the inspectors; the component as key admits one each.
    std::map<Ref<Component>, std::unique_ptr<CustomRuntimeInspectorBase>> _inspectors;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
