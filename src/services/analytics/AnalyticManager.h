/*
 * Offers the game one call per analytics event and fans each out to the attached modules. A
 * wrapper names the module method by pointer, and Report calls it on the modules in turn with the
 * same arguments. Reports tied to the player's progress go through ReportProgress, which first
 * raises OnRoomUnlocksNeeded, and video advert steps go through ReportVideoAd, which adds a
 * summary. The manager stores no report: one made before the modules are collected in
 * OnSingletonAwake is lost.
 */
#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "services/analytics/AnalyticModuleBase.h"

/// Takes the reports of the whole game and hands each to the analytics modules on its own object.
class AnalyticManager : public SingletonBehaviour<AnalyticManager> {
public:
    using Module = AnalyticModuleBase;
    using Location = Module::Location;
    using Action = Module::Action;
    using Currency = Module::Currency;

    /// Before a report on the player's progress, with or without modules: the room unlocks are to be recalculated.
    static inline Event<> OnRoomUnlocksNeeded;

    /// The rounded quotient, as text.
    static std::string RoundToNearest(float number, float divisor);

    // The application
    void StartRemotePushNotification() { Report(&Module::StartRemotePushNotification); }
    void DisableRemotePushNotification() { Report(&Module::DisableRemotePushNotification); }
    // Raises OnRoomUnlocksNeeded first, so subscribers can bring the unlocks up to date before a
    // module is called.
    void LogPlayerInfo() { ReportProgress(&Module::LogPlayerInfo); }
    // Modules receive the enumerator's name as text, so renaming a Location value changes the page
    // name that is reported.
    void LogPageView(Location location) { Report(&Module::LogPageView, EnumName(location)); }
    void LogAgeGate(int age) { Report(&Module::LogAgeGate, age); }
    /// The first-time funnel is switched off: its steps go nowhere.
    void LogFunnelStep(const std::string& /*type*/, int /*level*/) {}
    // Unlike LogFunnelStep, this one does reach the modules, through their method of that shorter
    // name.
    void LogFunnelStepHelper(const std::string& type, int level) { Report(&Module::LogFunnelStep, type, level); }
    void LogTutorial(const std::string& tutorial, int step, int time) {
        Report(&Module::LogTutorial, tutorial, step, time);
    }
    // Also runs by itself when ConfigManager raises OnValuesInitialized, so a further call reports
    // another impression.
    void LogTestImpression() { Report(&Module::LogTestImpression); }
    void LogLowFPS() { Report(&Module::LogLowFPS); }
    void LogRatingClicked(int numberOfStars) { Report(&Module::LogRatingClicked, numberOfStars); }
    void LogPushNotificationPrompt(const std::string& answer, const std::string& place) {
        Report(&Module::LogPushNotificationPrompt, answer, place);
    }
    // The two flags stand apart in the list, but both are plain bools, so swapping them compiles
    // without complaint.
    void LogConnectSocial(bool isSuccess, const std::string& socialNetwork, const std::string& userId, bool isOffline) {
        Report(&Module::LogConnectSocial, isSuccess, socialNetwork, userId, isOffline);
    }
    void LogChangeLogDisplayed(int elapsedTime, const std::string& previousVersion, const std::string& newVersion) {
        Report(&Module::LogChangeLogDisplayed, elapsedTime, previousVersion, newVersion);
    }
    // Soft currency comes first. Both are ints, and the compiler will not notice an exchange.
    void LogChangeLogClaimed(int softCurrency, int hardCurrency) {
        Report(&Module::LogChangeLogClaimed, softCurrency, hardCurrency);
    }

    // Loading
    void LogAssetDownloadStarted(const std::string& assetName) { Report(&Module::LogAssetDownloadStarted, assetName); }
    // Subscribed to the bundle manager's events, like the other three asset reports here. Calling
    // one by hand for the same asset would report it twice.
    void LogAssetDownloadCompleted(const std::string& assetName) {
        Report(&Module::LogAssetDownloadCompleted, assetName);
    }
    void LogAssetLoadStarted(const std::string& assetName) { Report(&Module::LogAssetLoadStarted, assetName); }
    void LogAssetLoadCompleted(const std::string& assetName) { Report(&Module::LogAssetLoadCompleted, assetName); }
    // Nothing is timed here; the start and the completion are passed on as two separate reports.
    void LogLoginScreenTimerStarted() { Report(&Module::LogLoginScreenTimerStarted); }
    void LogLoginScreenTimerCompleted() { Report(&Module::LogLoginScreenTimerCompleted); }

    // Levels
    void StartGame() { Report(&Module::LogStartGame); }
    // Level results go out through plain Report, without asking for the room unlocks, unlike the
    // powerup reports below.
    void WinGame(int remainingMoves) { Report(&Module::LogWinGame, remainingMoves); }
    void LoseGame(int percentCompletion) { Report(&Module::LogLoseGame, percentCompletion); }
    // The moves come before the percentage, the reverse of which would also compile. Neither value
    // is checked or limited here.
    void QuitGame(int remainingMoves, int percentCompletion) {
        Report(&Module::LogQuitGame, remainingMoves, percentCompletion);
    }
    // Using, earning and buying a powerup all count as progress, so the unlocks are recalculated
    // before each of these reports.
    void UsePowerup(GameConstants::Powerups powerup, Location location) {
        ReportProgress(&Module::LogUsePowerup, powerup, location);
    }
    void EarnPowerup(GameConstants::Powerups powerup, Location location) {
        ReportProgress(&Module::LogEarnPowerup, powerup, location);
    }
    void BuyPowerup(GameConstants::Powerups powerup, Location location) {
        ReportProgress(&Module::LogBuyPowerup, powerup, location);
    }
    void BuyExtraMoves(int percentCompletion) { Report(&Module::LogBuyExtraMoves, percentCompletion); }
    void LogOutOfLives() { Report(&Module::LogOutOfLives); }
    void LogInfiniteLivesSave() { Report(&Module::LogInfiniteLivesSaved); }

    // The castle
    void LogEnterDoorRoom() { Report(&Module::LogEnterDoorRoom); }
    // Choosing a door does not ask for the unlocks, whereas entering or unlocking a room does.
    void LogSelectDoor(const std::string& room) { Report(&Module::LogSelectDoor, room); }
    void LogRoomEnter(const std::string& room) { ReportProgress(&Module::LogRoomEnter, room); }
    void LogRoomUnlock(const std::string& room) { ReportProgress(&Module::LogRoomUnlock, room); }
    void LogRoomUnlockPopup(const std::string& roomUnlock) { ReportProgress(&Module::LogRoomUnlockPopup, roomUnlock); }
    void LogRoomUnlockDismiss(const std::string& roomUnlock) {
        ReportProgress(&Module::LogRoomUnlockDismiss, roomUnlock);
    }
    // Each of the room unlock reports raises OnRoomUnlocksNeeded anew. A popup that is shown and
    // then leads to a purchase therefore raises it at both steps.
    void LogRoomUnlockPurchase(const std::string& roomUnlock) {
        ReportProgress(&Module::LogRoomUnlockPurchase, roomUnlock);
    }

    // Shops
    void LogDecoStore(Location location) { Report(&Module::LogDecoStore, location); }
    void LogHardCurrencyStore(Location location) { Report(&Module::LogHardCurrencyStore, location); }
    void LogNotEnoughMoney(const std::string& item) { Report(&Module::LogNotEnoughMoney, item); }
    void LogNotEnoughSpace(const std::string& item, int numItems) {
        Report(&Module::LogNotEnoughSpace, item, numItems);
    }
    // The duration is handed on as given, without conversion, so caller and modules must agree on
    // its unit.
    void LogShopMenu(const std::string& shopItemId, const std::string& shopCategory, bool isPurchased, int duration) {
        Report(&Module::LogShopMenu, shopItemId, shopCategory, isPurchased, duration);
    }
    void LogSpecialOfferPuchased(const std::string& name) { Report(&Module::LogSpecialOfferPuchased, name); }
    void DeletedItemsReimbursement(int coinsReimbursed) { Report(&Module::DeletedItemsReimbursement, coinsReimbursed); }
    // Cost comes before quantity, both as ints. The cost is passed on as it is and not multiplied
    // by the quantity.
    void LogPurchase(const std::string& item, Currency currency, int cost, int quantity, Action action,
                     const std::string& type) {
        Report(&Module::LogPurchase, item, currency, cost, quantity, action, type);
    }
    // Here the price arrives as text and is turned into a number before it is handed to the
    // modules.
    void LogIAP(const std::string& productId, int hardCurrency, const std::string& money,
                const std::string& purchaseReceipt, const std::string& transactionReceipt, const std::string& type,
                const std::string& subtype, const std::string& productName);

    // Video adverts
    void LogVideoAdQualifiedUser(Location location) {
        ReportVideoAd(&Module::LogVideoAdQualifiedUser, "qualified_user", location);
    }
    void LogVideoAdTriggerAchieved(Location location) {
        ReportVideoAd(&Module::LogVideoAdTriggerAchieved, "trigger_achieved", location);
    }
    void LogVideoAdOfferExtended(Location location) {
        ReportVideoAd(&Module::LogVideoAdOfferExtended, "offer_extended", location);
    }
    void LogVideoAdOfferPopupShown(Location location) {
        // The summary text does not always follow the method's name: this one begins with "user",
        // and LogVideoAdCompleted sends "offer_completed".
        ReportVideoAd(&Module::LogVideoAdOfferPopupShown, "user_popup_shown", location);
    }
    void LogVideoAdOfferAccepted(Location location) {
        ReportVideoAd(&Module::LogVideoAdOfferAccepted, "offer_accepted", location);
    }
    void LogVideoAdCompleted(Location location) {
        ReportVideoAd(&Module::LogVideoAdCompleted, "offer_completed", location);
    }
    void LogVideoAdClosed(Location location) { ReportVideoAd(&Module::LogVideoAdClosed, "offer_closed", location); }
    void LogVideoAdRewardReceived(Location location) {
        ReportVideoAd(&Module::LogVideoAdRewardReceived, "reward_received", location);
    }
    // ReportVideoAd already calls this for the steps above. Called on its own, it sends the
    // summary without a step report.
    void LogVideoAdSummary(const std::string& adActionType, Location location) {
        Report(&Module::LogVideoAdSummary, adActionType, location);
    }

    // Rewards
    void LogDailyRewardDisplayed() { Report(&Module::LogDailyRewardDisplayed); }
    void LogDailyRewardSelected(const std::string& reward, int rewardNumber) {
        Report(&Module::LogDailyRewardSelected, reward, rewardNumber);
    }
    void LogDailyRewardClosed() { Report(&Module::LogDailyRewardClosed); }
    void LogDailyRewardReceived(const std::string& reward) { Report(&Module::LogDailyRewardReceived, reward); }
    void LogEndOfContentChestOpened(const std::string& chestName, int chestNumber) {
        Report(&Module::LogEndOfContentChestOpened, chestName, chestNumber);
    }
    void LogEndOfContentReceivedLife() { Report(&Module::LogEndOfContentReceivedLife); }
    void LogEndOfContentReached() { Report(&Module::LogEndOfContentReached); }
    // The whole reward model is handed over, and each module takes from it what it needs.
    void LogRewardsAnalytics(const CalendarRewardModel& reward) { Report(&Module::LogRewardsAnalytics, reward); }

private:
    // Fills the module list, so it has to run before the other hooks and reports can have an
    // effect.
    void OnSingletonAwake() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    // Counts as a progress report, so subscribers to OnRoomUnlocksNeeded still run while the
    // application is quitting.
    void OnAppQuit() override { ReportProgress(&Module::LogAppQuit); }

    // The arguments are const references and are not forwarded, because the same values go to
    // several modules; moving a string into the first would leave the second without it. An
    // exception from one module ends the loop, so those after it miss the report. An overloaded
    // module method cannot be deduced as Operation and would need a cast.
    template <class Operation, class... Arguments>
    void Report(Operation operation, const Arguments&... arguments) {
        for (const Ref<Module>& module : analyticsModule) ((*module).*operation)(arguments...);
    }
    template <class Operation, class... Arguments>
    void ReportProgress(Operation operation, const Arguments&... arguments) {
        // Raised once for each report, not once for each module, and before the first module is
        // called.
        OnRoomUnlocksNeeded.Raise();
        Report(operation, arguments...);
    }
    // Needs no template, since the step methods share one signature that takes just a Location.
    void ReportVideoAd(void (Module::*operation)(Location), const std::string& adActionType, Location location);

    // Reports reach the modules in this order. The list is filled once and not refreshed
    // afterwards.
    std::vector<Ref<Module>> analyticsModule;
};
