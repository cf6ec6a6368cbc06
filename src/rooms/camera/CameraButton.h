#pragma once

#include "engine/world/Component.h"

/// The room screen's button that switches between the normal view and the one from above.
class CameraButton : public Component {
public:
    static void Describe(TypeBuilder<CameraButton>& type);

    void OnClick();
};
