#pragma once

#include "engine/world/Component.h"

/// Makes the camera beside it let go of its target texture when it is destroyed.
class UnreferenceTextureOnDestroy : public Component {
private:
    void OnDestroy() override;
};
