#pragma once

#include "engine/world/Component.h"

/// How blocks reach a clip player, which they hold only as the handle that `GetAnimationComponent` gives.
/// Speeds here are the factors by which a clip's own time runs. Pausing, and the questions of pause and loop, concern
/// the clip that plays, or else the default one.
class AnimationWrapper : public Tracked {
public:
    static Ref<AnimationWrapper> Instance();

    virtual Ref<Component> GetAnimationComponent(const SceneObject& object);
    /// A clip that was paused goes on at `speedBeforePause`.
    virtual void PlayAnimation(const Ref<Component>& component, std::string_view name, float speedBeforePause);
    virtual float GetAnimationSpeed(const Ref<Component>& component, std::string_view name);
    virtual void SetAnimationSpeed(const Ref<Component>& component, std::string_view name, float speed);
    /// In seconds; unless `ignoreSpeed`, multiplied by the clip's speed.
    virtual float GetAnimationLength(const Ref<Component>& component, std::string_view name, bool ignoreSpeed);
    virtual void StopAnimation(const Ref<Component>& component);
    /// The speed that the default clip had, or 1 when nothing plays.
    virtual float PauseAnimation(const Ref<Component>& component);
    virtual bool IsAnimationPlaying(const Ref<Component>& component);
    virtual bool IsAnimationPaused(const Ref<Component>& component);
    virtual bool IsAnimationLooped(const Ref<Component>& component);
};
