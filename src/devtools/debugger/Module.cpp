#include "devtools/debugger/Module.h"

namespace Quarvel::Vantle::Debugger::Modules {

namespace {
std::vector<const ModuleDeclaration*>& Declarations() {
    static std::vector<const ModuleDeclaration*> list;
    return list;
}
}  // namespace

void Module::UnloadModule() {
    _loaded = false;
    OnUnload();
}

void Module::LoadModule() {
    _loaded = true;
    OnLoad();
}

ModuleDeclaration::ModuleDeclaration(std::string className, std::function<std::unique_ptr<Module>()> create,
                                     std::string moduleName, std::vector<std::string> dependencies, bool autoLoad,
                                     Inject inject)
    : className(std::move(className)),
      create(std::move(create)),
      moduleName(std::move(moduleName)),
      dependencies(std::move(dependencies)),
      autoLoad(autoLoad),
      inject(std::move(inject)) {
    Declarations().push_back(this);
}

const std::vector<const ModuleDeclaration*>& ModuleDeclaration::All() { return Declarations(); }

}  // namespace Quarvel::Vantle::Debugger::Modules
