#pragma once

#include <string>
#include <vector>

#include "devtools/debugger/inspector/CustomRuntimeInspectorBase.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

/// The fields that the component's class describes, each with the editor of its type.
class DefaultRuntimeInspector : public CustomRuntimeInspectorBase {
public:
    void Init() override;
    void OnInspectorGUI() override;

private:
    std::vector<std::string> _fields;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
