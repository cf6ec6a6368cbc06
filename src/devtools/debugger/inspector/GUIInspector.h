#pragma once

#include "devtools/debugger/GUIScrollWindowBase.h"
#include "devtools/debugger/inspector/InspectableElement.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

/// The chosen object's components and their fields, on the right half of the screen; F2 shows it.
class GUIInspector : public GUIScrollWindowBase {
public:
    GUIInspector() { toggle = Key::F2; }

    static inline std::unique_ptr<InspectableElement> inspectedObject;
    void OnGUI() override;
    void DrawRuntimeGUI();

    float _refreshInterval = 1;

private:
    void OnWake() override;

    double _lastRefresh = -1e9;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
