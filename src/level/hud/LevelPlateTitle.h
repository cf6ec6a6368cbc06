#pragma once

#include "engine/widgets/Label.h"
#include "engine/world/Component.h"

/// The plate under the goals names an event's level by the event's own title, as the panels do; any other level
/// keeps its word and number.
class LevelPlateTitle : public Component {
public:
    static void Describe(TypeBuilder<LevelPlateTitle>& type);

private:
    void OnStart() override;

    Ref<SceneObject> defaultUI;
    Ref<SceneObject> eventUI;
    Ref<Label> eventTitle;
};
