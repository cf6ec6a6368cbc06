#pragma once

#include "board/goals/AbstractLoseCondition.h"

/// Limits a level to a number of seconds, counted from the player's first swap or booster.
class LoseTimer : public AbstractLoseCondition {
public:
    static inline Event<LoseTimer&> OnRemainingTimeChanged;

    float StartTime() const { return startTime; }
    void SetStartTime(float value) { startTime = value; }
    float RemainingTime() const { return remainingTime; }
    void SetRemainingTime(float value);

    bool Check() override { return remainingTime <= 0 && !pendingTimeUpdate; }
    void Pause(bool pause) override;
    std::optional<int> RemainingPlayAmount() const override { return CeilToInt(remainingTime); }

    std::string GetString() const override;
    std::string GetStringUnit() const override { return GetString(); }
    std::string GetStringValue() const override;
    std::string GetLoseString() const override { return GetString(); }
    void AcceptOffer(int packIndex) override;

    /// A booster is about to add time, so running out of it is no loss.
    bool pendingTimeUpdate = false;

private:
    void OnWake() override { SetRemainingTime(startTime); }
    void OnStart() override;
    void OnFrame() override;
    void StartTimer();
    void UpdateTick();

    float startTime = 0;
    float remainingTime = 0;
    bool movedTile = false;
    /// What was last asked for, which holds once the clock has started.
    bool cachedPause = true;
};
