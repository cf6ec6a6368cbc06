#include "devtools/debugger/ModuleManager.h"

#include "core/console/CLIAttributes.h"
#include "core/console/CommandPanel.h"
#include "engine/Engine.h"

REGISTER_TYPE(Quarvel::Vantle::Debugger::Modules::ModuleManager, Component, "ModuleManager");

namespace Quarvel::Vantle::Debugger::Modules {

namespace {

const CLICommandAttribute load("module.load", "Load a debugger module", &ModuleManager::CommandLoad);
const CLICommandAttribute unload("module.unload", "Unload a debugger module", &ModuleManager::CommandUnload);
const CLICommandAttribute list("module.list", "Prints the status of all debugger modules", &ModuleManager::CommandList);
const CommandButtonAttribute listButton("module/list", "module.list");

}  // namespace

void ModuleManager::Initialize() { RegisterModules(); }

std::string ModuleManager::GetModuleName(const ModuleDeclaration& declaration) {
    if (!declaration.moduleName.empty()) return declaration.moduleName;
    const std::size_t dot = declaration.className.find_last_of(".:");
    return Strings::ToLower(dot == std::string::npos ? declaration.className : declaration.className.substr(dot + 1));
}

Module* ModuleManager::Find(const std::string& name) {
    const auto entry = std::ranges::find(_moduleMapping, name, &std::pair<std::string, Module*>::first);
    return entry == _moduleMapping.end() ? nullptr : entry->second;
}

void ModuleManager::RegisterModules() {
    std::vector<Module*> autoLoad;
    std::vector<std::pair<const ModuleDeclaration*, Module*>> created;
    for (const ModuleDeclaration* declaration : ModuleDeclaration::All()) {
        const std::string name = GetModuleName(*declaration);
        if (Find(name)) throw std::logic_error("Two debugger modules are named " + name);
        std::unique_ptr<Module> module = declaration->create();
        if (declaration->autoLoad) autoLoad.push_back(module.get());
        for (const std::string& dependency : declaration->dependencies) module->_dependencies.push_back(dependency);
        _moduleMapping.emplace_back(name, module.get());
        created.emplace_back(declaration, module.get());
        _moduleList.push_back(std::move(module));
        CommandPanel::RegisterButton("module/load/" + name, "module.load " + name);
        CommandPanel::RegisterButton("module/unload/" + name, "module.unload " + name);
    }
    for (const auto& [declaration, module] : created) {
        if (!declaration->inject) continue;
        declaration->inject(*module, [](const std::string& name) {
            Module* found = Find(Strings::ToLower(name));
            if (!found)
                DebuggerLogging::LogError(_kLoggerName,
                                          fmt::format("Failed to inject module. Unknown module '{0}'", name));
            return found;
        });
    }
    for (Module* module : autoLoad)
        if (!module->Loaded()) LoadModule(*module);
}

void ModuleManager::LoadModule(Module& module) {
    const auto name = std::ranges::find(_moduleMapping, &module, &std::pair<std::string, Module*>::second)->first;
    if (module.Loaded()) {
        DebuggerLogging::LogError(_kLoggerName,
                                  fmt::format("Failed to load module. Module '{0}' is already loaded", name));
        return;
    }
    DebuggerLogging::LogInfo(_kLoggerName, fmt::format("Loading module '{0}'", name));
    for (const std::string& dependency : module._dependencies) LoadModule(dependency);
    module._loaded = true;
    module.OnLoad();
}

void ModuleManager::LoadModule(const std::string& name) {
    const std::string lower = Strings::ToLower(name);
    Module* module = Find(lower);
    if (!module) {
        DebuggerLogging::LogError(_kLoggerName, fmt::format("Failed to load module. Unknown module '{0}'", lower));
        return;
    }
    LoadModule(*module);
}

void ModuleManager::UnloadModule(const std::string& name) {
    const std::string lower = Strings::ToLower(name);
    Module* module = Find(lower);
    if (!module) {
        DebuggerLogging::LogError(_kLoggerName, fmt::format("Failed to unload module. Unknown module '{0}'", lower));
        return;
    }
    UnloadModule(*module);
}

void ModuleManager::UnloadModule(Module& module) {
    const std::string name =
        std::ranges::find(_moduleMapping, &module, &std::pair<std::string, Module*>::second)->first;
    if (!module.Loaded()) {
        DebuggerLogging::LogError(_kLoggerName,
                                  fmt::format("Failed to unload module. Module '{0}' is already unloaded", name));
        return;
    }
    DebuggerLogging::LogInfo(_kLoggerName, fmt::format("Unloading module '{0}'", name));
    for (const auto& [otherName, other] : _moduleMapping) {
        if (!other->Loaded()) continue;
        const bool depends = std::ranges::any_of(
            other->_dependencies, [&](const std::string& dependency) { return Strings::ToLower(dependency) == name; });
        if (depends) UnloadModule(*other);
    }
    module.UnloadModule();
}

std::string ModuleManager::CommandLoad(const std::vector<std::string>& argv) {
    if (argv.size() < 2)
        DebuggerLogging::LogError(_kLoggerName, "Failed to load module. No module was specified");
    else
        LoadModule(argv[1]);
    return {};
}

std::string ModuleManager::CommandUnload(const std::vector<std::string>& argv) {
    if (argv.size() < 2)
        DebuggerLogging::LogError(_kLoggerName, "Failed to unload module. No module was specified");
    else
        UnloadModule(argv[1]);
    return {};
}

std::string ModuleManager::CommandList(const std::vector<std::string>&) {
    if (_moduleMapping.empty()) {
        DebuggerLogging::LogCmdOut(_kLoggerName, "No modules found.");
        return {};
    }
    std::vector<std::pair<std::string, Module*>> sorted = _moduleMapping;
    std::ranges::stable_partition(sorted, [](const auto& entry) { return entry.second->Loaded(); });
    DebuggerLogging::LogCmdOut(_kLoggerName, "Listing modules.");
    for (const auto& [name, module] : sorted)
        DebuggerLogging::LogCmdOut(_kLoggerName,
                                   fmt::format("  {0:<12} {1}", module->Loaded() ? "[LOADED]" : "[UNLOADED]", name));
    return {};
}

void ModuleManager::OnWake() {
    Scenes::OnSceneLoaded.Subscribe(this, [](const std::string&, SceneMode) {
        for (const auto& module : _moduleList)
            if (module->Loaded()) module->OnLoadedLevel();
    });
}

void ModuleManager::OnDestroy() {
    Scenes::OnSceneLoaded.UnsubscribeAll(this);
    for (const auto& module : _moduleList)
        if (module->Loaded()) module->OnUnload();
    _moduleMapping.clear();
    // Components may still hold handlers on the modules' events: the modules end with the world, after them.
    auto& retired = WorldState<std::vector<std::unique_ptr<Module>>>();
    for (auto& module : _moduleList) retired.push_back(std::move(module));
    _moduleList.clear();
}

void ModuleManager::OnFrame() {
    for (const auto& module : _moduleList)
        if (module->Loaded()) module->Update();
}

void ModuleManager::OnAppPause(bool paused) {
    for (const auto& module : _moduleList)
        if (module->Loaded()) module->OnApplicationPause(paused);
}

}  // namespace Quarvel::Vantle::Debugger::Modules
