#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Vantle::Debugger::Modules {

/// A larger debugger feature that the module manager creates once and loads or unloads on command.
class Module {
public:
    virtual ~Module() = default;

    bool Loaded() const { return _loaded; }
    const std::vector<std::string>& Dependencies() const { return _dependencies; }

    virtual void UnloadModule();
    void LoadModule();

    virtual void OnLoad() {}
    virtual void OnUnload() {}
    /// Once a frame while loaded.
    virtual void Update() {}
    /// After every scene load while loaded.
    virtual void OnLoadedLevel() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class ModuleManager;

    bool _loaded = false;
    std::vector<std::string> _dependencies;
};

/// What the markers on a module class say: a constant of this class beside the module makes the manager find it.
/// Modules are listed in the order their declarations are met.
struct ModuleDeclaration {
    using Inject = std::function<void(Module& self, const std::function<Module*(const std::string& name)>& find)>;

    ModuleDeclaration(std::string className, std::function<std::unique_ptr<Module>()> create,
                      std::string moduleName = {}, std::vector<std::string> dependencies = {}, bool autoLoad = false,
                      Inject inject = {});

    std::string className;  ///< The full name, whose last part names a module without a name of its own.
    std::function<std::unique_ptr<Module>()> create;
    std::string moduleName;                 ///< `ModuleNameAttribute`; empty when it has none.
    std::vector<std::string> dependencies;  ///< `ModuleDependencyAttribute`, each.
    bool autoLoad;                          ///< `AutoLoadModuleAttribute`.
    Inject inject;                          ///< Sets the fields marked `InjectModuleAttribute`.

    static const std::vector<const ModuleDeclaration*>& All();
};

}  // namespace Quarvel::Vantle::Debugger::Modules
