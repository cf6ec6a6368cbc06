/*
 * Derives the production and staging answers from the build configuration.
 */
#include "config/GameConstants.h"

#include "config/BuildInfo.h"

bool GameConstants::IsProduction() { return !BuildInfo::AppBuildIsDebug(); }

bool GameConstants::IsStaging() { return BuildInfo::AppEnvId() == "STAGE"; }
