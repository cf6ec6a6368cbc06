#pragma once

#include "engine/world/Component.h"
#include "save/SaveKeys.h"

/// The count of lives, the timer that refills it, and the unlimited-lives period; moments are game time.
class LivesSystemBase : public Component {
public:
    static inline Event<> OnLivesUpdate, OnSpeedUpStart, OnSpeedUpEnd, OnUnlimitedLivesPeriodChanged;

    /// Reads the configuration and the save.
    virtual void InitLivesSystem();
    /// The refill; it writes nothing, since the saved count and timer give the same result at the next start.
    virtual void UpdateLivesSystem();
    virtual void DestroyLivesSystem() {}

    virtual int GetLives() const { return lives; }
    virtual void SetLives(int count);
    /// Without the event.
    virtual void SetLivesForNotify(int count) { lives = count; }
    /// May go beyond the maximum.
    virtual void IncrementNumLives(int quantity);
    void SaveLivesAndNotify(int count, std::int64_t timerStart, bool notifications);
    /// Seconds until the lives are full.
    std::int64_t PendingTime() const;

    void LoadConfiguration();
    int SavedLives() const;
    /// The start of the saved refill interval, and never later than now.
    std::int64_t SavedWaitTime() const;

    bool IsSpeedUp() const { return speedUpSpeed != 1 && lives < maxLives; }
    void SetLifeRefillTimerSpeed(int speed, int duration);
    void SetLifeRefillTimerSpeed(int speed, int duration, std::int64_t time);
    virtual std::string GetSpeedupString() const;

    /// Playing costs no lives.
    bool IsUnlimitedLives() const { return true; }
    void AddUnlimitedLivesPeriod(std::int64_t secondsToAdd);
    /// The seconds left, or none if the clock has been turned back since the period was added.
    int GetUnlimitedLivesPeriod() const;
    int GetRemainingUnlimitedLivesTime() const;
    std::string GetFormattedRemainingUnlimitedLivesTime() const;
    /// Counts down the unlimited period, not the refill.
    virtual std::string GetTimerString() const;

    /// The count as stored, past the virtual `GetLives`.
    int StoredLives() const { return lives; }
    int MaxLives() const { return maxLives; }
    void SetMaxLives(int value) { maxLives = value; }
    /// Seconds for each life.
    int LifeRefillTime() const { return lifeRefillTime; }
    void SetLifeRefillTime(int value) { lifeRefillTime = value; }
    /// When the current interval began.
    std::int64_t WaitTime() const { return waitTime; }
    void SetWaitTime(std::int64_t value) { waitTime = value; }
    /// The save keys of the count and of the interval's start.
    const std::string& LivesKey() const { return livesKey; }
    void SetLivesKey(std::string value) { livesKey = std::move(value); }
    const std::string& LivesTimeKey() const { return livesTimeKey; }
    void SetLivesTimeKey(std::string value) { livesTimeKey = std::move(value); }

private:
    void OnWake() override { Object().KeepAcrossScenes(); }
    std::int64_t SpeedUpEnd() const { return speedUpStartTime + speedUpDuration; }

    /// As `SaveKeys` declares them.
    std::string livesKey = SaveKeys::Lives.Key();
    std::string livesTimeKey = SaveKeys::LivesTime.Key();
    int maxLives = 0;
    int lifeRefillTime = 0;
    std::int64_t waitTime = 0;
    int lives = 0;
    bool unlimitedLivesOnLastFrame = false;
    int speedUpSpeed = 1;
    std::int64_t speedUpStartTime = 0;
    std::int64_t speedUpDuration = 0;
};
