#include "devtools/Devtools.h"

#include "devtools/debugger/Debugger.h"
#include "devtools/tools/DebugMenu.h"

void Devtools::Install() {
    Quarvel::Vantle::Debugger::InstallDebugger();
    SceneObject::Create("DebugMenu")->AddComponent<DebugMenu>();
}
