/*
 * Writes its two log lines back to back in OnStart.
 */
#include "devtools/tools/LevelLoader.h"

#include "engine/Engine.h"

REGISTER_TYPE(LevelLoader, Component);

void LevelLoader::OnStart() {
    Log::Info("DEBUG DEV: Loading level...");
    Log::Info("DEUG DEV: DONE!");
}
