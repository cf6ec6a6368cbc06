#pragma once

#include "engine/base/Math.h"
#include "engine/world/Component.h"

class Camera;

/// Catches the falling leaf under a finger as it comes down, one leaf a touch.
class LeafInputHandler : public Component {
protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void HandleOnGamePaused(bool paused) { canBeCollected = !paused; }

    int layerLeaf = 0;
    bool canBeCollected = true;
    Ref<Camera> inputCamera;
    /// The last tap's.
    Ray inputRay;
};
