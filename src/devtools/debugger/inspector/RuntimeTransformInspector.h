#pragma once

#include "devtools/debugger/inspector/CustomRuntimeInspectorBase.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

/// Position, rotation in degrees and scale of the object.
class RuntimeTransformInspector : public CustomRuntimeInspectorBase {
public:
    void OnInspectorGUI() override;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
