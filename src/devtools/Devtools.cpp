#include "devtools/Devtools.h"

#include "config/GameConstants.h"
#include "devtools/debugger/Debugger.h"
#include "devtools/tools/DebugMenu.h"
#include "devtools/tools/MemoryProfiler.h"

void Devtools::Install() {
    Quarvel::Vantle::Debugger::InstallDebugger();
    SceneObject::Create("DebugMenu")->AddComponent<DebugMenu>();
    // The memory profiler stands apart from the debugger, and a production build keeps none of it either.
    if (!GameConstants::IsProduction()) SceneObject::Create("MemoryProfiler")->AddComponent<MemoryProfiler>();
}
