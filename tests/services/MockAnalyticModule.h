/*
 * Turns the reports of AnalyticModuleBase into gmock methods, so a test can state which calls it
 * expects, with which arguments and in what order. The reports return nothing, so without an
 * action set by the test a call is recorded and has no other effect. The one exception is the
 * calendar reward report, which is a plain empty method. Every signature must match the base
 * exactly, as override makes the compiler reject one that has drifted.
 */
#pragma once

#include <gmock/gmock.h>

#include "services/analytics/AnalyticModuleBase.h"

/// An analytics module whose reports a test can expect.
class MockAnalyticModule : public AnalyticModuleBase {
public:
    // Calls like these can arrive without a test asking for them. A bare mock would print a
    // warning for each such call, which is why AnalyticsTest wraps this class in NiceMock.
    MOCK_METHOD(void, Init, (), (override));
    MOCK_METHOD(void, StartRemotePushNotification, (), (override));
    MOCK_METHOD(void, DisableRemotePushNotification, (), (override));
    MOCK_METHOD(void, LogAppStart, (), (override));
    MOCK_METHOD(void, LogAppBackground, (), (override));
    MOCK_METHOD(void, LogAppForeground, (), (override));
    MOCK_METHOD(void, LogAppQuit, (), (override));
    MOCK_METHOD(void, LogPlayerInfo, (), (override));
    // The page arrives as text, although the manager is given a Location. The name has been looked
    // up by then, so expectations compare strings.
    MOCK_METHOD(void, LogPageView, (const std::string&), (override));
    MOCK_METHOD(void, LogAgeGate, (int), (override));
    MOCK_METHOD(void, LogFunnelStep, (const std::string&, int), (override));
    MOCK_METHOD(void, LogTutorial, (const std::string&, int, int), (override));
    MOCK_METHOD(void, LogTestImpression, (), (override));
    MOCK_METHOD(void, LogLowFPS, (), (override));
    MOCK_METHOD(void, LogRatingClicked, (int), (override));
    MOCK_METHOD(void, LogPushNotificationPrompt, (const std::string&, const std::string&), (override));
    // Neighbouring arguments of the same type can be swapped without a compile error. Different
    // values in an expectation bring such a mix-up to light.
    MOCK_METHOD(void, LogConnectSocial, (bool, const std::string&, const std::string&, bool), (override));
    MOCK_METHOD(void, LogChangeLogDisplayed, (int, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, LogChangeLogClaimed, (int, int), (override));
    MOCK_METHOD(void, LogAssetDownloadStarted, (const std::string&), (override));
    MOCK_METHOD(void, LogAssetDownloadCompleted, (const std::string&), (override));
    // AnalyticsTest reaches this one through the bundle manager's OnAssetLoadStarted event, not
    // through a direct call on the manager.
    MOCK_METHOD(void, LogAssetLoadStarted, (const std::string&), (override));
    MOCK_METHOD(void, LogAssetLoadCompleted, (const std::string&), (override));
    MOCK_METHOD(void, LogLoginScreenTimerStarted, (), (override));
    MOCK_METHOD(void, LogLoginScreenTimerCompleted, (), (override));
    MOCK_METHOD(void, LogBackgroundTimerStarted, (), (override));
    MOCK_METHOD(void, LogBackgroundTimerCompleted, (), (override));
    MOCK_METHOD(void, LogStartGame, (), (override));
    MOCK_METHOD(void, LogWinGame, (int), (override));
    MOCK_METHOD(void, LogLoseGame, (int), (override));
    MOCK_METHOD(void, LogQuitGame, (int, int), (override));
    // Location is a nested type of the base and is found here by inheritance. Code outside the
    // class has to qualify it or use an alias.
    MOCK_METHOD(void, LogUsePowerup, (GameConstants::Powerups, Location), (override));
    MOCK_METHOD(void, LogEarnPowerup, (GameConstants::Powerups, Location), (override));
    MOCK_METHOD(void, LogBuyPowerup, (GameConstants::Powerups, Location), (override));
    MOCK_METHOD(void, LogBuyExtraMoves, (int), (override));
    MOCK_METHOD(void, LogOutOfLives, (), (override));
    MOCK_METHOD(void, LogInfiniteLivesSaved, (), (override));
    MOCK_METHOD(void, LogEnterDoorRoom, (), (override));
    MOCK_METHOD(void, LogSelectDoor, (const std::string&), (override));
    MOCK_METHOD(void, LogRoomEnter, (const std::string&), (override));
    MOCK_METHOD(void, LogRoomUnlock, (const std::string&), (override));
    MOCK_METHOD(void, LogRoomUnlockPopup, (const std::string&), (override));
    MOCK_METHOD(void, LogRoomUnlockDismiss, (const std::string&), (override));
    MOCK_METHOD(void, LogRoomUnlockPurchase, (const std::string&), (override));
    MOCK_METHOD(void, LogDecoStore, (Location), (override));
    MOCK_METHOD(void, LogHardCurrencyStore, (Location), (override));
    MOCK_METHOD(void, LogNotEnoughMoney, (const std::string&), (override));
    MOCK_METHOD(void, LogNotEnoughSpace, (const std::string&, int), (override));
    MOCK_METHOD(void, LogShopMenu, (const std::string&, const std::string&, bool, int), (override));
    MOCK_METHOD(void, LogSpecialOfferPuchased, (const std::string&), (override));
    MOCK_METHOD(void, DeletedItemsReimbursement, (int), (override));
    // MOCK_METHOD is a macro, so an argument type containing a comma, such as std::map<int, int>,
    // would need parentheses of its own.
    MOCK_METHOD(void, LogPurchase, (const std::string&, Currency, int, int, Action, const std::string&), (override));
    // An expectation needs a matcher for each of the ten arguments, with _ for those that do not
    // matter. The price is already a float here, while the manager accepts it as text.
    MOCK_METHOD(void, LogIAP,
                (const std::string&, int, float, const std::string&, const std::string&, const std::string&,
                 const std::string&, const std::string&, const std::string&, const std::string&),
                (override));
    MOCK_METHOD(void, LogVideoAdQualifiedUser, (Location), (override));
    MOCK_METHOD(void, LogVideoAdTriggerAchieved, (Location), (override));
    MOCK_METHOD(void, LogVideoAdOfferExtended, (Location), (override));
    MOCK_METHOD(void, LogVideoAdOfferPopupShown, (Location), (override));
    MOCK_METHOD(void, LogVideoAdOfferAccepted, (Location), (override));
    MOCK_METHOD(void, LogVideoAdCompleted, (Location), (override));
    MOCK_METHOD(void, LogVideoAdClosed, (Location), (override));
    MOCK_METHOD(void, LogVideoAdRewardReceived, (Location), (override));
    // Comes after LogVideoAdClosed when an ad is closed, with "offer_closed" as its text. A test
    // that expects the closing in strict order has to allow for this second call.
    MOCK_METHOD(void, LogVideoAdSummary, (const std::string&, Location), (override));
    MOCK_METHOD(void, LogDailyRewardDisplayed, (), (override));
    MOCK_METHOD(void, LogDailyRewardSelected, (const std::string&, int), (override));
    MOCK_METHOD(void, LogDailyRewardClosed, (), (override));
    MOCK_METHOD(void, LogDailyRewardReceived, (const std::string&), (override));
    MOCK_METHOD(void, LogEndOfContentChestOpened, (const std::string&, int), (override));
    MOCK_METHOD(void, LogEndOfContentReceivedLife, (), (override));
    MOCK_METHOD(void, LogEndOfContentReached, (), (override));
    // Not a gmock method, so EXPECT_CALL on it does not compile and its calls leave no trace. To
    // check these reports, it would have to become a MOCK_METHOD first.
    void LogRewardsAnalytics(const CalendarRewardModel& /*reward*/) override {}
};
