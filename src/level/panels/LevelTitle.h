#pragma once

#include "engine/widgets/Label.h"

/// Writes the level's name into the event layout on an event level and into the default one elsewhere, and
/// shows only that layout.
void ShowLevelTitle(const Ref<SceneObject>& defaultUI, const Ref<Label>& defaultTitle, const Ref<SceneObject>& eventUI,
                    const Ref<Label>& eventTitle);
