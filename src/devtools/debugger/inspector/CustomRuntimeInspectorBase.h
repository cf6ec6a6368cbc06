#pragma once

#include "engine/base/Math.h"
#include "engine/world/Component.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

/// What an inspector shows: a component, or the transform of the object, which is no component here.
struct InspectedTarget {
    Ref<Component> component;
    Ref<SceneObject> transformOf;
};

/// Base of all inspectors: it draws the fields of its target into the inspector window.
class CustomRuntimeInspectorBase {
public:
    virtual ~CustomRuntimeInspectorBase() = default;
    virtual void Init() {}
    virtual void OnInspectorGUI() {}

    InspectedTarget target;
    Rect position;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
