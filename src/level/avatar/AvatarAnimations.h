#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"

class LoseMoves;
class LoseTimer;
class NormalTile;

/// Has the character beside the board follow the game: it idles, cheers, worries, and celebrates or mourns the result.
class AvatarAnimations : public Component {
public:
    static constexpr char WIN_TRIGGER[] = "Win";
    static constexpr char LOSE_TRIGGER[] = "Lose";
    static constexpr char RESUME_TRIGGER[] = "Resume";
    static constexpr char GETATTENTION_TRIGGER[] = "GetAttention";
    static constexpr char CROW_TRIGGER[] = "Use Crow";
    static constexpr char IDLE_VAR_NAME[] = "Idle";
    static constexpr char SUSPENSE[] = "Suspense";
    static constexpr char CASCADE[] = "Cascade";
    static constexpr char OBJECTIVE_COMPLETE[] = "ObjectiveComplete";
    static constexpr char FINISH_COIN_COLLECTION[] = "FinishCoinCollection";

    static void Describe(TypeBuilder<AvatarAnimations>& type);
    /// Empty until the level's character has been loaded.
    static Ref<AvatarAnimations> Instance() { return instance; }

    Event<AvatarAnimations&> OnLoseAnimationFinished;
    /// It cheers the player on; at most once a turn.
    Event<> OnCascade;

    virtual void PlayWinAnimation() { PlayAnimation(WIN_TRIGGER); }
    virtual void PlayLoseAnimation() { PlayAnimation(LOSE_TRIGGER); }
    virtual void FinishCoinCollection() { PlayAnimation(FINISH_COIN_COLLECTION); }
    virtual void PlayPowerUpAnimation() { PlayAnimation(CROW_TRIGGER); }
    virtual void PlayGetAttentionAnimation();
    virtual void PlayCascadeAnimation();
    virtual void PlayObjectiveCompleteAnimation() { PlayAnimation(OBJECTIVE_COMPLETE); }
    virtual void PlayAnimation(const std::string& name);
    void NotifyLoseAnimationEnded() { OnLoseAnimationFinished.Raise(*this); }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// What has happened since the board was last stable.
    struct Turn {
        int numberOfTiles = 0;
        int numberOfBlockerTiles = 0;
        int numberOfCascade = 0;
        bool animWasTriggered = false;
    };

    void RestartAttentionTimer();
    void ChooseIdle();
    bool IsIdleState(const std::string& state) const;
    void Encourage();

    void OnTileDestroyed(NormalTile& tile);
    void OnMatchesDestroyed();
    void OnMovesChanged(LoseMoves& limit);
    void OnTimeChanged(LoseTimer& limit);
    void OnLevelLost();

    static inline Ref<AvatarAnimations> instance;

    Ref<Animator> characterAnimator;
    /// Its length is how long the loss takes to announce.
    AssetRef<Clip> loseAnimation;
    std::vector<int> idleSequence;

    size_t currentIndexSequence = 0;
    bool canChangeIdle = true;
    std::string previousState;
    float timeGetAttention = 0;
    Turn turn;
};
