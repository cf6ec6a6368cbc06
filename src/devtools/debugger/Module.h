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

class Module;

/// The markers of a module class, given to its declaration below.
struct ModuleNameAttribute {
    std::string Name;
};
struct ModuleDependencyAttribute {
    std::string Dependency;
};
struct AutoLoadModuleAttribute {};
/// Sets the module's fields that name other modules, from the module registered under each field's class name.
struct InjectModuleAttribute {
    std::function<void(Module& self, const std::function<Module*(const std::string& name)>& find)> inject;
};

/// What the markers on a module class say: a constant of this class beside the module makes the manager find it.
/// Modules are listed in the order their declarations are met.
struct ModuleDeclaration {
    using Inject = std::function<void(Module& self, const std::function<Module*(const std::string& name)>& find)>;

    ModuleDeclaration(std::string className, std::function<std::unique_ptr<Module>()> create,
                      std::string moduleName = {}, std::vector<std::string> dependencies = {}, bool autoLoad = false,
                      Inject inject = {});

    /// The same from markers, in any number and order.
    template <class... Markers>
    ModuleDeclaration(std::string className, std::function<std::unique_ptr<Module>()> create, Markers... markers)
        : ModuleDeclaration(std::move(className), std::move(create), std::string(), {}, false, {}) {
        (Apply(std::move(markers)), ...);
    }

    std::string className;  ///< The full name, whose last part names a module without a name of its own.
    std::function<std::unique_ptr<Module>()> create;
    std::string moduleName;                 ///< `ModuleNameAttribute`; empty when it has none.
    std::vector<std::string> dependencies;  ///< `ModuleDependencyAttribute`, each.
    bool autoLoad;                          ///< `AutoLoadModuleAttribute`.
    Inject inject;                          ///< Sets the fields marked `InjectModuleAttribute`.

    static const std::vector<const ModuleDeclaration*>& All();

private:
    void Apply(ModuleNameAttribute marker) { moduleName = std::move(marker.Name); }
    void Apply(ModuleDependencyAttribute marker) { dependencies.push_back(std::move(marker.Dependency)); }
    void Apply(AutoLoadModuleAttribute) { autoLoad = true; }
    void Apply(InjectModuleAttribute marker) { inject = std::move(marker.inject); }
};

}  // namespace Quarvel::Vantle::Debugger::Modules
