#include "devtools/Devtools.h"

#include "devtools/debugger/Debugger.h"

void Devtools::Install() { Quarvel::Vantle::Debugger::InstallDebugger(); }
