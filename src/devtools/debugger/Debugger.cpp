#include "devtools/debugger/Debugger.h"

#include "config/GameConstants.h"
#include "config/UIVersion.h"
#include "core/console/CLI.h"
#include "core/console/CommandPanel.h"
#include "devtools/debugger/GUIButtons.h"
#include "devtools/debugger/GUIConsole.h"
#include "devtools/debugger/ModuleManager.h"
#include "devtools/debugger/inspector/GUIHierarchy.h"
#include "devtools/debugger/inspector/GUIInspector.h"
#include "engine/Engine.h"

REGISTER_TYPE(Quarvel::Vantle::Debugger::Debugger, Component, "Debugger");

namespace Quarvel::Vantle::Debugger {

void Debugger::Describe(TypeBuilder<Debugger>& type) { type.Field("_stripInRelease", &Debugger::_stripInRelease); }

void Debugger::OnWake() {
    // A production build never keeps it, whatever its scene says.
    if (_instance || _stripInRelease || GameConstants::IsProduction()) {
        Object().DestroyNow();
        return;
    }
    SetDebuggerRootObject(&Object());
    Ref<Modules::ModuleManager> modules = GetComponent<Modules::ModuleManager>();
    if (!modules) modules = Object().AddComponent<Modules::ModuleManager>();
    Modules::ModuleManager::Initialize();
    DebuggerSharedGUI::SetSharedSkin(&_sharedSkin);
    Object().KeepAcrossScenes();
    CLI::Init();
    CommandPanel::Init();
    _instance = this;
}

void Debugger::OnDestroy() {
    if (_instance.Peek() != this) return;
    _instance = nullptr;
    SetDebuggerRootObject(nullptr);
}

void InstallDebugger() {
    const Ref<SceneObject> root = SceneObject::Create("Debugger");
    root->SetActive(false);
    root->AddComponent<Debugger>()->_stripInRelease = false;
    root->SetActive(true);
    if (!root) return;
    root->AddComponent<GUIButtons>();
    root->AddComponent<GUIConsole>();
    root->AddComponent<Modules::Inspector::GUIHierarchy>();
    root->AddComponent<Modules::Inspector::GUIInspector>();
    BuildTools::UIVersion::InitializeUIVersion();
}

}  // namespace Quarvel::Vantle::Debugger
