#include "config/TutorialId.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/RoomHost.h"
#include "economy/Saturated.h"
#include "economy/calendar/CalendarRewardsManager.h"
#include "economy/daily/DailyRewardsManager.h"
#include "economy/lives/LivesSystem.h"
#include "economy/notifications/NotificationsManager.h"
#include "economy/offers/SpecialOfferManager.h"
#include "economy/time/TimeManager.h"
#include "save/SaveKeys.h"
#include "ui/TutorialHooks.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace {

using TimeConstants = TimeManager::TimeConstants;

// The happy hour is a gift of unlimited lives to a player who has been away, given only so often in one period.

int Setting(std::string_view key) { return ConfigManager::General().GetInt(key); }

int HappyHoursThisPeriod() {
    return GameManager::IsInHappyHourCapTimePeriod() ? SaveKeys::HappyHourNumTimePeriod.Value() : 0;
}

bool IsHappyHourCapped() {
    return GameManager::IsInHappyHourCapTimePeriod() &&
           HappyHoursThisPeriod() >= Setting("INFINITELIVES_HAPPYHOUR_MAX_PER_TIMEPERIOD");
}

void RescheduleReminders() {
    using enum LocalNotificationType;
    const Ref<NotificationsManager> notifications = NotificationsManager::Instance();
    notifications->RescheduleNotification(Daily);
    notifications->RescheduleNotification(Away);
    // A day before the end of the special offer that ends first of those with more than a day and eight hours to run.
    std::int64_t saleEnd = -1;
    for (const SpecialOffer& offer : SpecialOfferManager::Instance()->ActiveSpecialOffers()) {
        const std::int64_t delay = offer.EndTime() - TimeManager::Now() - TimeConstants::SecondsInDay;
        if (delay > 8 * TimeConstants::SecondsInHour && (saleEnd < 0 || delay < saleEnd)) saleEnd = delay;
    }
    if (saleEnd <= 0) {
        notifications->CancelNotification(SaleEnd);
    } else {
        notifications->RescheduleNotification(SaleEnd, saleEnd);
    }
    if (TutorialHooks::Current().HasCompletedTutorial(EnumName(TutorialId::MissionPopupGameLoopSequence))) {
        notifications->CancelNotification(Onboarding);
    } else {
        notifications->RescheduleNotification(Onboarding);
    }
    if (IsHappyHourCapped()) {
        notifications->CancelNotification(HappyHour);
    } else {
        notifications->RescheduleNotification(HappyHour, 0, Setting("INFINITELIVES_HAPPYHOUR_DURATION"));
    }
}

// The first login of a game day hands over to the daily rewards and takes the login calendar's step; a pick still
// due on the same day is offered again.
void OfferDailyReward(std::int64_t lastLoginEvent) {
    const Ref<TimeManager> clock = TimeManager::Instance();
    if (!clock->IsToday(lastLoginEvent)) {
        if (!clock->IsYesterday(lastLoginEvent)) DailyRewardsManager::SetConsecutiveDaysReceivedDailyReward(0);
        DailyRewardsManager::CheckShowDailyReward();
        if (CalendarRewardsManager::Exists()) CalendarRewardsManager::Instance()->CheckCalendarReward();
    } else if (DailyRewardsManager::DailyRewardToClaim() && DailyRewardsManager::NumberRewardClaimedToday() >= 1) {
        DailyRewardsManager::ShowDailyReward(false);
    }
}

}  // namespace

void GameManager::CheckLoginEvent() {
    if (!newLogIn) return;
    const bool isSecondVisit =
        TimeManager::Instance()->IsToday(lastLogin) && Random::Range(0, 100) < Setting("EVENT_SECOND_LOG_BACK_PERCENT");
    RoomHost::Current().AddGreetingEvent(isSecondVisit ? RoomHost::Greeting::SecondLogBack
                                                       : RoomHost::Greeting::LogBack);
    OfferDailyReward(lastLoginEvent);

    const int secondsAway = Saturated(TimeManager::Now() - lastLogin);
    UpdateCharactersAwayTime(secondsAway);
    OfferHappyHour(secondsAway);

    SetLastLogin(TimeManager::Now());
    SetLastLoginEvent(TimeManager::Now());
    newLogIn = false;
}

void GameManager::UpdateCharactersAwayTime(int seconds) {
    for (const std::string& prefabID : RevealedCharacters()) {
        const auto noted = charactersAwayTime.find(prefabID);
        if ((noted == charactersAwayTime.end() ? 0 : noted->second) < seconds) SetCharacterAwayTime(prefabID, seconds);
    }
}

int GameManager::MinSleepTimeInHours() const {
    int hours = std::numeric_limits<int>::max();
    for (const WakeReward& reward : wakeRewards) hours = std::min(hours, reward.hoursAway);
    return hours;
}

bool GameManager::IsInHappyHourCapTimePeriod() {
    const std::int64_t start = SaveKeys::HappyHourTimePeriod.Value();
    return TimeManager::Now() - start < Setting("INFINITELIVES_HAPPYHOUR_CAP_TIMEPERIOD") * TimeConstants::SecondsInDay;
}

void GameManager::OfferHappyHour(int secondsAway) {
    if (!NotificationsManager::IsAcceptingNotification() || IsHappyHourCapped()) return;
    if (secondsAway <= Setting("INACTIVEDAYS_UNTIL_INFINITELIVES_HAPPYHOUR") * TimeConstants::SecondsInDay) return;

    const int hours = Setting("INFINITELIVES_HAPPYHOUR_DURATION");
    QuillaryPopupManager::Instance()->ShowInfiniteLivesChurnersPopup(hours, [hours, given = HappyHoursThisPeriod()] {
        LivesSystem::HandlerInstance()->AddUnlimitedLivesPeriod(hours * TimeConstants::SecondsInHour);
        if (given == 0) SaveKeys::HappyHourTimePeriod.SetValue(TimeManager::Now());
        SaveKeys::HappyHourNumTimePeriod.SetValue(given + 1);
    });
}

void GameManager::UpdateLogout() {
    // Before the first set-up, and in the middle of one, the fields are not the player's whole state.
    if (doingSetup) return;
    // Rescheduling comes first, as the reminders' new ids are part of what is saved.
    Guarded("rescheduling the reminders", this, RescheduleReminders);
    if (TimeManager::Instance()->TimeWarp() == 0) SetLastLogin(TimeManager::Now());
    SavePlayerPrefs();
    SaveManager::Instance()->Save();
}

void GameManager::OnAppPause(bool paused) {
    if (paused) {
        UpdateLogout();
    } else {
        UpdateLogin();
    }
}
