/*
 * Hands the plate's two layouts to ShowLevelTitle once, when the plate starts, so that one of them
 * is shown; with no level loaded, both stay as they were.
 */
#include "level/hud/LevelPlateTitle.h"

#include "engine/Engine.h"
#include "level/CurrentLevel.h"
#include "level/panels/LevelTitle.h"

REGISTER_TYPE(LevelPlateTitle, Component);

void LevelPlateTitle::Describe(TypeBuilder<LevelPlateTitle>& type) {
    type.Field("defaultUI", &LevelPlateTitle::defaultUI);
    type.Field("eventUI", &LevelPlateTitle::eventUI);
    type.Field("eventTitle", &LevelPlateTitle::eventTitle);
}

void LevelPlateTitle::OnStart() {
    // The default layout's number is the goals' own to write.
    if (CurrentLevel::IsLoaded()) ShowLevelTitle(defaultUI, {}, eventUI, eventTitle);
}
