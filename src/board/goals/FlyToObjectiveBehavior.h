#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

/// Flies its object to a place on the objectives display, shrinking it on the way.
class FlyToObjectiveBehavior : public Component {
public:
    /// How one flight goes: the faster, the shorter, within its bounds.
    struct Flight {
        /// Local to the flyer's parent.
        Vec3 target{0};
        /// In units a second.
        float speed = 10;
        float minDuration = 0.1f;
        float maxDuration = 1;
        float endScale = 0.15f;
        float delay = 0;
        /// Where the length of the way is measured to, where that is not the target.
        std::optional<Vec3> measuredTo;
    };

    /// Where the objectives are from the board's place, which is where a tile in the board's space flies to.
    static constexpr Vec3 objectivesPlace{7, 1, -5};

    static void Describe(TypeBuilder<FlyToObjectiveBehavior>& type);
    /// The one way that anything flies to the objectives. The flight's seconds, without its delay, are
    /// `Duration(flyer, flight)`.
    static Tween Fly(SceneObject& flyer, const Flight& flight);
    /// `Fly`, answering the flight's seconds without its delay.
    static float Launch(SceneObject& flyer, const Flight& flight);
    static float Duration(const SceneObject& flyer, const Flight& flight);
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
