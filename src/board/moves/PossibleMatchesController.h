#pragma once

#include "board/moves/PossibleMatchesFinder.h"

/// Shows the player a move once the board has been still for a while.
class PossibleMatchesController : public Component {
public:
    static void Describe(TypeBuilder<PossibleMatchesController>& type);
    static Ref<PossibleMatchesController> Instance() { return instance; }

    /// Hints are on at 1, the highest value; each holder counts one down. `HintHold` does that for a span of time.
    int EnabledCount() const { return enabledCount; }
    void SetEnabledCount(int value);
    bool MatchHintVisible() const { return matchHintVisible; }

    /// Starts the wait for the next hint, unless it is running.
    void OnStableBoardEvent();
    void ShowLastFoundHint();
    void HideLastFoundHint();

private:
    void OnWake() override { instance = this; }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { HideLastFoundHint(); }
    void OnDestroy() override;
    void OnStableBoardCheckingStatusChangedEvent(bool isBoardStableChecking);
    Routine ShowNextHintAfterDelay(float delay);
    bool IsHeldBack() const;

    static inline Ref<PossibleMatchesController> instance;

    Ref<SceneObject> hintEffectTemplate;
    float showNextHintDelay = 4;
    PossibleMatchesFinder possibleMatchesFinder;
    std::vector<Ref<SceneObject>> hintEffects;
    RoutineHandle nextHintDisplay;
    bool matchHintVisible = false;
    int enabledCount = 1;
};
