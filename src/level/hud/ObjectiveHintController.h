#pragma once

#include "engine/world/Component.h"

/// Draws the eye to the goals when the board has been still for a while.
class ObjectiveHintController : public Component {
public:
    enum class ScreenOrientation { Portrait, LandscapeLeft };

    static void Describe(TypeBuilder<ObjectiveHintController>& type);

    void ActionOnOrientationChanged(ScreenOrientation orientation) const;

private:
    void OnWake() override;
    void OnStableBoardCheckingStatusChangedEvent(bool isCheckingBoardStable);
    Routine ShowHintAfterDelay(float delay);

    /// Its clip plays for as long as it is shown.
    Ref<SceneObject> effectMarkObjective;
    float showNextHintDelay = 0;
    Vec3 positionLandscape{0};
    Vec3 positionPortrait{0};
};
