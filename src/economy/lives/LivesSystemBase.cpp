/*
 * Works out the lives from moments in game time, and keeps the count, the refill timer and the
 * speed-up in the save. `InitLivesSystem` has to load the limits and the saved state before
 * `UpdateLivesSystem` can refill anything. `waitTime` marks the start of the current interval and
 * moves on as lives are gained. The unlimited period is stored apart, as an end time and a time of
 * purchase.
 */
#include "economy/lives/LivesSystemBase.h"

#include "data/ConfigManager.h"
#include "economy/Saturated.h"
#include "economy/lives/LivesSystem.h"
#include "economy/notifications/NotificationsManager.h"
#include "economy/tables/TableReading.h"
#include "economy/time/TimeManager.h"
#include "save/SaveKeys.h"

REGISTER_TYPE(LivesSystemBase, Component);

namespace {

const SavedKey<int>& speedUpSpeedKey = SaveKeys::LivesSpeedUpSpeed;
const SavedKey<std::int64_t>& speedUpSpeedStartTimeKey = SaveKeys::LivesSpeedUpStartTime;
const SavedKey<int>& speedUpSpeedDurationKey = SaveKeys::LivesSpeedUpDuration;

}  // namespace

void LivesSystemBase::InitLivesSystem() {
    // Comes first because `SavedLives` falls back on `maxLives`, so that a player with no save
    // starts full.
    LoadConfiguration();
    SetLives(SavedLives());
    waitTime = SavedWaitTime();
    speedUpSpeed = speedUpSpeedKey.Value();
    speedUpDuration = speedUpSpeedDurationKey.Value();
    speedUpStartTime = speedUpSpeedStartTimeKey.Value();
}

void LivesSystemBase::UpdateLivesSystem() {
    // `exchange` stores the present state and returns the last one. The field starts false and
    // `IsUnlimitedLives` is always true, so the event is raised on the first frame and not again.
    if (std::exchange(unlimitedLivesOnLastFrame, IsUnlimitedLives()) != IsUnlimitedLives()) {
        OnUnlimitedLivesPeriodChanged.Raise();
    }
    if (lives >= maxLives) return;

    const std::int64_t now = TimeManager::Now();
    if (speedUpSpeed != 1 && SpeedUpEnd() < now) {
        // Passing the end of the speed-up rather than now converts only the fast stretch; the time
        // since then counts at normal speed. At double speed, 300 seconds become 600 seconds of
        // progress.
        SetLifeRefillTimerSpeed(1, 0, SpeedUpEnd());
        OnSpeedUpEnd.Raise();
    }
    // A start in the future, as after the clock is turned back, would hold up the refill, so the
    // interval begins again from now.
    waitTime = std::min(waitTime, now);
    // A speed of zero gives an interval of zero, which below grants all the missing lives at once
    // and avoids a division by zero.
    const std::int64_t interval = speedUpSpeed > 0 ? lifeRefillTime / speedUpSpeed : 0;
    if (now - waitTime < interval) return;

    const std::int64_t missing = std::int64_t{maxLives} - lives;
    const std::int64_t gained = interval > 0 ? std::min((now - waitTime) / interval, missing) : missing;
    // Leftover time is kept. With 1 life of 5, an interval of 900 and 2000 seconds passed, 2 lives
    // are gained and the start moves by 1800, leaving 200 towards the next.
    waitTime += gained * interval;
    SetLives(Saturated(lives + gained));
}

void LivesSystemBase::SetLives(int count) {
    lives = count;
    OnLivesUpdate.Raise();
}

void LivesSystemBase::IncrementNumLives(int quantity) {
    // Goes through `LivesSystem` and comes back to `SetLives` here, so `lives` already holds the
    // new count when it is saved below.
    LivesSystem::Instance()->SetLives(Saturated(std::int64_t{lives} + quantity));
    SaveLivesAndNotify(lives, SavedWaitTime(), true);
}

void LivesSystemBase::SaveLivesAndNotify(int count, std::int64_t timerStart, bool notifications) {
    SaveValue<int>(livesKey).SetValue(count);
    SaveValue<std::string>(livesTimeKey).SetValue(std::to_string(timerStart));
    // Has to precede the rescheduling, because `PendingTime` reads `lives`.
    SetLivesForNotify(count);
    if (!notifications) return;
    if (count == 0) {
        // The reminder is timed for full lives, not for the first one.
        NotificationsManager::Instance()->RescheduleNotification(LocalNotificationType::Lives, PendingTime());
    } else {
        NotificationsManager::Instance()->CancelNotification(LocalNotificationType::Lives);
    }
}

std::int64_t LivesSystemBase::PendingTime() const {
    const std::int64_t needed = (std::int64_t{maxLives} - lives) * lifeRefillTime;
    // Progress made by the end of the speed-up, in seconds at normal speed. With 9000 needed,
    // double speed for 3600 seconds from now and a fresh interval, 7200 are done by then and 1800
    // remain, so the wait is 5400. At speed 1 the end cancels out.
    const std::int64_t doneBySpeedUpEnd = speedUpSpeed * (SpeedUpEnd() - waitTime);
    return SpeedUpEnd() + needed - doneBySpeedUpEnd - TimeManager::Now();
}

void LivesSystemBase::LoadConfiguration() {
    lifeRefillTime = ConfigManager::General().GetInt("LIFE_TIMER_INTERVAL");
    // With no life to fill up to, every Play would lead to the offer of lives, for ever.
    maxLives = TableReading::SettingAtLeast(ConfigManager::General(), "generalConfig", "MAX_LIVES", 1, 1);
}

// A count below zero would lock the player out for good. One above the maximum is what a purchase leaves, and stays.
int LivesSystemBase::SavedLives() const { return std::max(SaveValue<int>(livesKey, maxLives).GetValue(), 0); }

std::int64_t LivesSystemBase::SavedWaitTime() const {
    const std::int64_t now = TimeManager::Now();
    const std::string text = SaveValue<std::string>(livesTimeKey, std::to_string(now)).GetValue();
    const std::optional<std::int64_t> saved = Strings::ParseInt64(text);
    if (!saved) Log::Error("[LivesSystem] The saved value \"{}\" is unreadable: {}", livesTimeKey, text);
    // Missing or unreadable text counts as now, so the interval starts afresh. A saved 500 when
    // now is 400 becomes 400, which keeps the elapsed time from going negative.
    return Clamp(saved.value_or(now), 0, now);
}

// Only this overload raises the start event; the one below also serves to end a speed-up.
void LivesSystemBase::SetLifeRefillTimerSpeed(int speed, int duration) {
    SetLifeRefillTimerSpeed(speed, duration, TimeManager::Now());
    OnSpeedUpStart.Raise();
}

void LivesSystemBase::SetLifeRefillTimerSpeed(int speed, int duration, std::int64_t time) {
    // The share of the current interval that has passed stays the same.
    if (speed != 0) waitTime = time - (time - waitTime) / speed * speedUpSpeed;
    // Must follow the conversion above, which still needs the old speed. Going from 1 to 2, 600
    // seconds of 1800 become 300 of 900, a third in both cases.
    speedUpSpeed = speed;
    speedUpStartTime = time;
    speedUpDuration = duration;
    speedUpSpeedKey.SetValue(speed);
    speedUpSpeedStartTimeKey.SetValue(time);
    speedUpSpeedDurationKey.SetValue(duration);
}

std::string LivesSystemBase::GetSpeedupString() const {
    // Quotient and remainder are minutes and seconds: 125 seconds left give 02:05.
    const auto left = std::div(SpeedUpEnd() - TimeManager::Now(), TimeManager::TimeConstants::SecondsInMinute);
    return fmt::format("{:02}:{:02}", left.quot, left.rem);
}

void LivesSystemBase::AddUnlimitedLivesPeriod(std::int64_t secondsToAdd) {
    // Fills the lives up without cutting a surplus: 2 of 5 become 5, while 7 stay 7.
    const int count = std::max(maxLives, lives);
    SaveValue<int>(livesKey).SetValue(count);
    SetLives(count);
    // Time still left is carried over: 600 seconds left plus 3600 added end 4200 seconds from now.
    SaveKeys::UnlimitedLivesTime.SetValue(TimeManager::Now() + GetUnlimitedLivesPeriod() + secondsToAdd);
    // Written after the end time, since `GetUnlimitedLivesPeriod` above must still see the
    // previous purchase.
    SaveKeys::UnlimitedLivesBuyTime.SetValue(TimeManager::Now());
    OnLivesUpdate.Raise();
}

int LivesSystemBase::GetUnlimitedLivesPeriod() const {
    const std::int64_t bought = SaveKeys::UnlimitedLivesBuyTime.Or(TimeManager::Now());
    // A purchase up to an hour in the future is tolerated. Bought at 10000, the period still
    // counts at 7000, 3000 seconds earlier, but gives 0 at 6000, where the gap of 4000 exceeds
    // 3600.
    return bought - TimeManager::Now() <= TimeManager::TimeConstants::SecondsInHour ? GetRemainingUnlimitedLivesTime()
                                                                                    : 0;
}

int LivesSystemBase::GetRemainingUnlimitedLivesTime() const {
    // An end that has passed gives a negative difference, which becomes 0.
    return std::max(0, Saturated(SaveKeys::UnlimitedLivesTime.Value() - TimeManager::Now()));
}

std::string LivesSystemBase::GetFormattedRemainingUnlimitedLivesTime() const {
    return TimeManager::GetFormattedTime(GetRemainingUnlimitedLivesTime());
}

std::string LivesSystemBase::GetTimerString() const { return TimeManager::GetFormattedTime(GetUnlimitedLivesPeriod()); }
