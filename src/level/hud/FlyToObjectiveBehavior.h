#pragma once

#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

/// Flies its object to a place on the objectives display, shrinking it on the way.
class FlyToObjectiveBehavior : public Component {
public:
    static void Describe(TypeBuilder<FlyToObjectiveBehavior>& type);
    /// On a new, empty object. Both positions are local to the parent.
    static Ref<FlyToObjectiveBehavior> CreateNewInstance(std::string name, const Ref<SceneObject>& parentTransform,
                                                         Vec3 centerSpawnPosition, Vec3 targetObjectivePos,
                                                         Callback onFinishFlyAction, bool autoDestroyOnFinish);

    /// Answers the seconds that the flight takes, without its delay.
    virtual float StartFlyToObjective();

    bool autoDestroyOnFinish = false;
    Vec3 targetObjectivePos{0};
    float flyToObjectiveSpeed = 10;
    float delayBeforeStart = 0;
    float minFlightDuration = 0.1f;
    float maxFlightDuration = 1;
    Callback onFinishFlyAction;
    Tween animationTweener;

private:
    void OnArrived();
};
