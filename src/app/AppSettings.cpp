/*
 * Marks its object, on waking, to outlive scene changes.
 */
#include "app/AppSettings.h"

#include "engine/Engine.h"

REGISTER_TYPE(AppSettings, Component);

void AppSettings::OnWake() { Object().KeepAcrossScenes(); }
