#pragma once

#include "engine/animation/ClipPlayer.h"

/// Drives a character that has plain clips and no animator, from a table of named triggers in order of priority.
class AvatarLegacyAnimations : public Component {
public:
    struct AnimationTrigger {
        std::string triggerName;
        AssetRef<Clip> animation;
        /// It may cut into another clip.
        bool inmediate = false;
        /// It is waiting to be played.
        bool trigger = false;
    };

    static void Describe(TypeBuilder<AvatarLegacyAnimations>& type);

    // With the trigger's name.
    Event<AvatarLegacyAnimations&, const std::string&> OnAnimationStarted;
    Event<AvatarLegacyAnimations&, const std::string&> OnAnimationEnded;

    void SetTrigger(const std::string& name);
    void CleanTriggers();
    /// The length of the clip that is playing, or 0.
    float GetCurrentTime() const;

protected:
    static constexpr char customTrigger[] = "custom";

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override { PlayNextAnimation(NextTrigger()); }
    virtual void PlayNextAnimation(AnimationTrigger& row);

    Ref<ClipPlayer> myAnimation;
    std::string currentAnimationTrigger;

private:
    AnimationTrigger& NextTrigger();
    AnimationTrigger& FirstRowOf(const AssetRef<Clip>& clip);

    Ref<SceneObject> avatar;
    AssetRef<Clip> idle1Animation;
    AssetRef<Clip> idle2Animation;
    AssetRef<Clip> idleAttentionAnimation;
    AssetRef<Clip> lookPowerupAnimation;
    AssetRef<Clip> congrats1Animation;
    AssetRef<Clip> congrats2Animation;
    AssetRef<Clip> winAnimation;
    AssetRef<Clip> loseAnimation;
    AssetRef<Clip> powerupCustomAnimation;

    std::vector<AnimationTrigger> animationTriggers;
};

/// The same for a character whose booster act is a whole sequence of clips, which nothing interrupts.
class AvatarPumbrelFrenzyLegacyAnimations : public AvatarLegacyAnimations {
public:
    static void Describe(TypeBuilder<AvatarPumbrelFrenzyLegacyAnimations>& type);

private:
    void OnStart() override;
    void PlayNextAnimation(AnimationTrigger& row) override;
    Routine PlayFrenzy();

    /// Every second clip is a pose that repeats for `frenzyIdleWait` seconds.
    std::vector<AssetRef<Clip>> frenzySequence;
    float frenzyIdleWait = 3;
    bool playingCustomAnimation = false;
};
