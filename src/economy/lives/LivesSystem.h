/*
 * Gives callers static access to one shared `LivesSystemBase`, which holds the count, the timer
 * and the limits. Calls go down to that handler and its events come back up through the events
 * here. The frame callback drives the handler's refill.
 */
#pragma once

#include "core/singletons/IndestructibleSingletonBehaviour.h"
#include "economy/lives/LivesSystemBase.h"

/// The game's door to the lives: it runs their handler and passes on its events.
class LivesSystem : public IndestructibleSingletonBehaviour<LivesSystem> {
public:
    // Separate from the events of the same names on `LivesSystemBase`; they are linked when the
    // singleton wakes.
    static inline Event<> OnLivesUpdate, OnSpeedUpStart, OnSpeedUpEnd, OnUnlimitedLivesPeriodChanged;

    static Ref<LivesSystemBase> HandlerInstance();

    /// The handler's stored count; `Lives` asks the handler. It cannot be set this way.
    static int StoredLives() { return HandlerInstance()->StoredLives(); }
    static int MaxLives() { return HandlerInstance()->MaxLives(); }
    static int LifeRefillTime() { return HandlerInstance()->LifeRefillTime(); }
    static std::int64_t WaitTime() { return HandlerInstance()->WaitTime(); }
    // This and the refill time last only until the next `LoadConfiguration`, which reads both
    // again.
    static void SetMaxLives(int value) { HandlerInstance()->SetMaxLives(value); }
    static void SetLifeRefillTime(int value) { HandlerInstance()->SetLifeRefillTime(value); }
    static void SetWaitTime(std::int64_t value) { HandlerInstance()->SetWaitTime(value); }
    static std::string LivesKey() { return HandlerInstance()->LivesKey(); }
    // Later reads and writes use the new key; the value under the old one is not moved.
    static void SetLivesKey(std::string value) { HandlerInstance()->SetLivesKey(std::move(value)); }
    static std::string LivesTimeKey() { return HandlerInstance()->LivesTimeKey(); }
    static void SetLivesTimeKey(std::string value) { HandlerInstance()->SetLivesTimeKey(std::move(value)); }
    static bool IsSpeedUp() { return HandlerInstance()->IsSpeedUp(); }
    static void IncrementNumLives(int quantity) { HandlerInstance()->IncrementNumLives(quantity); }
    // `speed` multiplies the refill rate for `time` seconds from now: at 2, an interval of 1800
    // seconds takes 900.
    static void SetLifeRefillTimerSpeed(int speed, int time) {
        HandlerInstance()->SetLifeRefillTimerSpeed(speed, time);
    }
    static std::string GetTimerString() { return HandlerInstance()->GetTimerString(); }
    static std::string GetSpeedUpString() { return HandlerInstance()->GetSpeedupString(); }
    // `waitTime` is the moment when the current interval began, not a duration.
    static void SaveLivesAndNotify(int lives, std::int64_t waitTime, bool notifications) {
        HandlerInstance()->SaveLivesAndNotify(lives, waitTime, notifications);
    }
    static std::string UlimitedLivesLocalizedHoursText(int /*hours*/) { return "UNUSED"; }

    int Lives() const { return HandlerInstance()->GetLives(); }
    // Changes the count in memory and raises the event, but saves nothing.
    void SetLives(int count);

private:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;
    // Harmless before the data is loaded: count and maximum are both zero, so the refill returns
    // early.
    void OnFrame() override { HandlerInstance()->UpdateLivesSystem(); }
};
