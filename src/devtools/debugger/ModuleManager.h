#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/debugger/Module.h"
#include "engine/world/Component.h"

namespace Quarvel::Vantle::Debugger::Modules {

/// Finds the game's debugger modules, creates one of each, wires them together and loads or unloads them by name.
/// The registry is shared by the whole process; the component relays frames, scene loads and pauses to the modules.
class ModuleManager : public Component {
public:
    static void Initialize();

    static std::string GetModuleName(const ModuleDeclaration& declaration);
    static void LoadModule(Module& module);
    static void LoadModule(const std::string& name);
    static void UnloadModule(const std::string& name);
    static void UnloadModule(Module& module);
    template <class T>
    static T* GetModule() {
        for (const auto& module : _moduleList)
            if (T* typed = dynamic_cast<T*>(module.get())) return typed;
        return nullptr;
    }
    /// In registration order.
    static const std::vector<std::unique_ptr<Module>>& Modules() { return _moduleList; }
    static Module* Find(const std::string& name);

    static std::string CommandLoad(const std::vector<std::string>& argv);
    static std::string CommandUnload(const std::vector<std::string>& argv);
    static std::string CommandList(const std::vector<std::string>& argv);

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    static void RegisterModules();

    static constexpr char _kLoggerName[] = "Module Manager";
    static inline std::vector<std::pair<std::string, Module*>> _moduleMapping;
    static inline std::vector<std::unique_ptr<Module>> _moduleList;
};

}  // namespace Quarvel::Vantle::Debugger::Modules
