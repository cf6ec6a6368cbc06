#pragma once

#include "devtools/debugger/GUIScrollWindowBase.h"
#include "devtools/debugger/inspector/InspectableElement.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

/// The loaded scenes as a tree of objects, on the left half of the screen; F2 shows it.
class GUIHierarchy : public GUIScrollWindowBase {
public:
    GUIHierarchy() { toggle = Key::F2; }

    void RefreshObjects();
    const std::vector<Ref<SceneObject>>& RootObjects() const { return _rootObjects; }
    void Expand(const Ref<SceneObject>& object) { _expanded.push_back(object); }
    void OnGUI() override;
    void DrawRuntimeGUI();

    float _refreshInterval = 1;

private:
    void DrawObjectRecursively(const Ref<SceneObject>& object, int indent);

    double _lastRefresh = -1e9;
    std::vector<Ref<SceneObject>> _expanded;
    std::vector<Ref<SceneObject>> _rootObjects;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
