#pragma once

#include "engine/world/Component.h"

class Match3BoardGameLogic;

/// Decides whether the level in progress may cost a life: not before the first move, and not once it is won.
class LivesDestroyer : public Component {
public:
    static void Describe(TypeBuilder<LivesDestroyer>& type);

    /// True when the life is safe, false when it is at stake.
    static inline Event<bool> OnLifeProtectionChanged;

    /// Works the count out afresh from the save, at the normal speed, and saves it.
    static int UpdateLives();
    static int Lives() { return UpdateLives(); }
    static void RetryLivesCheck();

    /// Never, since lives are unlimited.
    bool CanDestroyLife() const;
    bool InternalCanDestroyLife() const { return canDestroyLife; }
    /// Takes nothing, for the same reason.
    void DestroyLife() {}
    void ThouShallObliterateLife();
    void ThouShallProtectLife();

private:
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnActuallyUsingAnyItem() { ThouShallObliterateLife(); }

    Ref<Match3BoardGameLogic> boardLogic;
    bool canDestroyLife = false;
    /// A life was taken on pausing, in case the game never came back, and this is how many there were.
    bool pauseLifeDestroyed = false;
    int pauseLives = 0;
};
