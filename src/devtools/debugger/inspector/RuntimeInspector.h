#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/debugger/Module.h"
#include "devtools/debugger/inspector/CustomRuntimeInspectorBase.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

/// The class that `inspected` names ("Transform" for the object's transform), and whether it serves derived classes.
struct CustomRuntimeInspectorAttribute {
    CustomRuntimeInspectorAttribute(std::string inspectedType, bool inherited,
                                    std::function<std::unique_ptr<CustomRuntimeInspectorBase>()> create);

    std::string inspectedType;
    bool inherited;
    std::function<std::unique_ptr<CustomRuntimeInspectorBase>()> create;
};

/// The registry of custom inspectors; filled when the module loads.
class RuntimeInspector : public Module {
public:
    struct CustomInspectorInfo {
        std::string inspectedType;
        bool inherited;
        /// Makes a new inspector of the declared class.
        std::function<std::unique_ptr<CustomRuntimeInspectorBase>()> inspectorType;
    };

    void OnLoad() override;
    std::unique_ptr<CustomRuntimeInspectorBase> GetInspectorForType(const std::string& type) {
        return GetInspectorForType(type, true);
    }
    /// `type` is a registered component class, or "Transform".
    std::unique_ptr<CustomRuntimeInspectorBase> GetInspectorForType(const std::string& type, bool entryPoint);

private:
    std::vector<CustomInspectorInfo> _customInspectors;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
