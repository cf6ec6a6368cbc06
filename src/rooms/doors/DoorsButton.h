#pragma once

#include "engine/world/Component.h"

/// The room screen's way to the doors; it wears a badge until the teaser door has been seen.
class DoorsButton : public Component {
public:
    static void Describe(TypeBuilder<DoorsButton>& type);

    void OnButtonClick();

private:
    void OnStart() override;

    Ref<SceneObject> badge;
};
