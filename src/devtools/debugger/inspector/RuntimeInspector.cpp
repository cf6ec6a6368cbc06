/*
 * Collects the custom inspectors that are declared across the program and picks one for a
 * component class. Attributes at namespace scope add themselves to a shared list while statics are
 * built; OnLoad copies that list into the module, and GetInspectorForType searches the copy. A
 * lookup before OnLoad therefore finds no custom inspector.
 */
#include "devtools/debugger/inspector/RuntimeInspector.h"

#include "devtools/debugger/ModuleManager.h"
#include "devtools/debugger/inspector/DefaultRuntimeInspector.h"
#include "devtools/debugger/inspector/RuntimeTransformInspector.h"
#include "engine/Engine.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

namespace {

const ModuleDeclaration declaration("Quarvel.Vantle.Debugger.Modules.Inspector.RuntimeInspector",
                                    [] { return std::make_unique<RuntimeInspector>(); });

// The list is a static inside the function, so it is built at the first call. An attribute in
// another source file can then register before this file's own statics exist.
std::vector<const CustomRuntimeInspectorAttribute*>& Declared() {
    static std::vector<const CustomRuntimeInspectorAttribute*> list;
    return list;
}

const CustomRuntimeInspectorAttribute transformInspector("Transform", true,
                                                         [] { return std::make_unique<RuntimeTransformInspector>(); });

/// The class's own name and then those of its bases, nearest first.
std::vector<std::string> Lineage(const std::string& type) {
    std::vector<std::string> names;
    for (const TypeInfo* info = TypeInfo::Find(type); info; info = info->Base()) names.push_back(info->Name());
    // A name without type information still forms a lineage of one, so an entry declared under
    // exactly that name can match.
    if (names.empty()) names.push_back(type);
    return names;
}

}  // namespace

CustomRuntimeInspectorAttribute::CustomRuntimeInspectorAttribute(
    std::string inspectedType, bool inherited, std::function<std::unique_ptr<CustomRuntimeInspectorBase>()> create)
    : inspectedType(std::move(inspectedType)), inherited(inherited), create(std::move(create)) {
    // The list keeps a bare pointer, so an attribute must live as long as the list is read, as the
    // static transformInspector does.
    Declared().push_back(this);
}

void RuntimeInspector::OnLoad() {
    _customInspectors.clear();
    for (const CustomRuntimeInspectorAttribute* declared : Declared()) {
        // The first declaration for a class wins; a later one with the same name is skipped.
        if (std::ranges::find(_customInspectors, declared->inspectedType, &CustomInspectorInfo::inspectedType) !=
            _customInspectors.end())
            continue;
        _customInspectors.push_back({declared->inspectedType, declared->inherited, declared->create});
    }
}

std::unique_ptr<CustomRuntimeInspectorBase> RuntimeInspector::GetInspectorForType(const std::string& type,
                                                                                  bool entryPoint) {
    const std::vector<std::string> lineage = Lineage(type);
    for (const CustomInspectorInfo& info : _customInspectors) {
        const auto found = std::ranges::find(lineage, info.inspectedType);
        // A match at the front names the class itself and fits in any case; one further on names a
        // base and needs `inherited`. With the lineage {B, A}, an entry for A serves B if it is
        // inherited. The first fitting entry in list order is taken.
        if (found == lineage.begin() || (found != lineage.end() && info.inherited)) return info.inspectorType();
    }
    return entryPoint ? std::make_unique<DefaultRuntimeInspector>() : nullptr;
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
