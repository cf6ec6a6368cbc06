/*
 * Sets out the reports that an analytics module has to accept, together with static helpers that
 * word the details in a uniform way. The virtual methods are all pure, so a concrete module must
 * override every one, and adding one here stops existing modules from being instantiated until
 * they follow. The base holds no data of its own. Many reports carry only what the caller alone
 * knows; a module fetches the rest, such as the level or the room, from the helpers while it
 * handles the call.
 */
#pragma once

#include "config/GameConstants.h"
#include "engine/world/Component.h"

// A forward declaration is enough because the reward is passed by reference only. A module that
// reads its fields has to include the full definition.
struct CalendarRewardModel;

/// Base of a component that passes the game's reports on to an analytics service. The game ships with none.
class AnalyticModuleBase : public Component {
public:
    // clang-format off
    /// The screen or popup that a report concerns.
    NAMED_MEMBER_ENUM(Location,
        Splash, Room, PreLevel, InLevel, LoseOffer, LoseScreen, WinScreen, Doors, FurnitureShop, RoomSettings,
        LostConnection, RateUs, HelpLoop, NotEnoughCoins, ResetSaveGame, QuitPopup, CoppaPopup, BuyMorePowerUp,
        SellItemPopup, NewRoomUnlocked, StarMilestone, StarMenu, BuyLives, BuyHardCurrency, PausePanel, UnlockCombo,
        GameQuitPopup, DecoVideoAd, DailyReward, SpecialOffer, NotificationPrompt, SaveMismatch, WatchAds,
        WatchAdsRewards, ChangeLog, GrowlenMode, ChestUnlocked, EndOfContent, EndOfContentRedirect, EndOfContentEnded,
        EndOfContentTimeWarning, ConfirmPurchase, DeferredDownload, NewUpdateAvailable, RewardTooltip,
        InfiniteLiveTooltip, CustomOffer, SocialConnect_UNUSED, SocialConnectReward_UNUSED, Inbox, LivesFull,
        RemoteInAppMessage, EventEnded, TeaserDoor, CalendarRewards, MailMessageEventEnded, MailMessage);
    // clang-format on
    NAMED_MEMBER_ENUM(Action, Buy, Earn, Use);
    // These are the game's own currencies, as used by LogPurchase. Real money goes through LogIAP,
    // where the currency is a text.
    NAMED_MEMBER_ENUM(Currency, BeautyPoints, SoftCurrency, HardCurrency);

    // The application
    virtual void Init() = 0;
    virtual void StartRemotePushNotification() = 0;
    virtual void DisableRemotePushNotification() = 0;
    virtual void LogAppStart() = 0;
    virtual void LogAppBackground() = 0;
    virtual void LogAppForeground() = 0;
    virtual void LogAppQuit() = 0;
    virtual void LogPlayerInfo() = 0;
    // Takes free text instead of a Location, so a name that is not in the enum, such as the castle
    // scene that GetWhereWeAre can return, fits as well.
    virtual void LogPageView(const std::string& location) = 0;
    virtual void LogAgeGate(int age) = 0;
    virtual void LogFunnelStep(const std::string& type, int level) = 0;
    virtual void LogTutorial(const std::string& tutorial, int step, int time) = 0;
    virtual void LogTestImpression() = 0;
    virtual void LogLowFPS() = 0;
    virtual void LogRatingClicked(int numberOfStars) = 0;
    virtual void LogPushNotificationPrompt(const std::string& answer, const std::string& place) = 0;
    // The two flags stand at opposite ends of the list and both are plain bools, so exchanging
    // them still compiles.
    virtual void LogConnectSocial(bool isSuccess, const std::string& socialNetwork, const std::string& userId,
                                  bool isOffline) = 0;
    virtual void LogChangeLogDisplayed(int elapsedTime, const std::string& previousVersion,
                                       const std::string& newVersion) = 0;
    virtual void LogChangeLogClaimed(int softCurrency, int hardCurrency) = 0;

    // Loading
    virtual void LogAssetDownloadStarted(const std::string& assetName) = 0;
    virtual void LogAssetDownloadCompleted(const std::string& assetName) = 0;
    virtual void LogAssetLoadStarted(const std::string& assetName) = 0;
    virtual void LogAssetLoadCompleted(const std::string& assetName) = 0;
    virtual void LogLoginScreenTimerStarted() = 0;
    virtual void LogLoginScreenTimerCompleted() = 0;
    virtual void LogBackgroundTimerStarted() = 0;
    virtual void LogBackgroundTimerCompleted() = 0;

    // Levels
    virtual void LogStartGame() = 0;
    // The level is not an argument here, nor for a loss or a quit. A module that wants it has to
    // read it during the call, because the helpers describe the present situation and may answer
    // differently later.
    virtual void LogWinGame(int remainingMoves) = 0;
    virtual void LogLoseGame(int percentCompletion) = 0;
    // Both arguments are ints, moves first and percentage second. The compiler does not notice if
    // they are swapped.
    virtual void LogQuitGame(int remainingMoves, int percentCompletion) = 0;
    // Using, earning and buying share one signature, so the kind of event is carried by the choice
    // of method alone.
    virtual void LogUsePowerup(GameConstants::Powerups powerup, Location location) = 0;
    virtual void LogEarnPowerup(GameConstants::Powerups powerup, Location location) = 0;
    virtual void LogBuyPowerup(GameConstants::Powerups powerup, Location location) = 0;
    virtual void LogBuyExtraMoves(int percentCompletion) = 0;
    virtual void LogOutOfLives() = 0;
    virtual void LogInfiniteLivesSaved() = 0;

    // The castle
    virtual void LogEnterDoorRoom() = 0;
    virtual void LogSelectDoor(const std::string& room) = 0;
    virtual void LogRoomEnter(const std::string& room) = 0;
    virtual void LogRoomUnlock(const std::string& room) = 0;
    virtual void LogRoomUnlockPopup(const std::string& roomUnlock) = 0;
    virtual void LogRoomUnlockDismiss(const std::string& roomUnlock) = 0;
    virtual void LogRoomUnlockPurchase(const std::string& roomUnlock) = 0;

    // Shops
    virtual void LogDecoStore(Location location) = 0;
    virtual void LogHardCurrencyStore(Location location) = 0;
    virtual void LogNotEnoughMoney(const std::string& item) = 0;
    virtual void LogNotEnoughSpace(const std::string& item, int numItems) = 0;
    virtual void LogShopMenu(const std::string& shopItemId, const std::string& shopCategory, bool isPurchased,
                             int duration) = 0;
    virtual void LogSpecialOfferPuchased(const std::string& name) = 0;
    virtual void DeletedItemsReimbursement(int coinsReimbursed) = 0;
    // One method covers buying, earning and using; the action tells them apart, so a module must
    // not take each call for spending. Cost comes before quantity, and both are ints.
    virtual void LogPurchase(const std::string& item, Currency currency, int cost, int quantity, Action action,
                             const std::string& type) = 0;
    // The last seven parameters are all strings, so a call with two of them exchanged compiles and
    // reports wrong data. Keep the order the same in the callers and in each override.
    virtual void LogIAP(const std::string& productId, int hardCurrency, float money, const std::string& currency,
                        const std::string& local, const std::string& purchaseReceipt,
                        const std::string& transactionReceipt, const std::string& type, const std::string& subtype,
                        const std::string& productName) = 0;

    // Video adverts
    virtual void LogVideoAdQualifiedUser(Location location) = 0;
    virtual void LogVideoAdTriggerAchieved(Location location) = 0;
    virtual void LogVideoAdOfferExtended(Location location) = 0;
    virtual void LogVideoAdOfferPopupShown(Location location) = 0;
    virtual void LogVideoAdOfferAccepted(Location location) = 0;
    virtual void LogVideoAdCompleted(Location location) = 0;
    virtual void LogVideoAdClosed(Location location) = 0;
    virtual void LogVideoAdRewardReceived(Location location) = 0;
    // The text comes first here, before the location that the other video reports take alone.
    virtual void LogVideoAdSummary(const std::string& adActionType, Location location) = 0;

    // Rewards
    virtual void LogDailyRewardDisplayed() = 0;
    virtual void LogDailyRewardSelected(const std::string& reward, int rewardNumber) = 0;
    virtual void LogDailyRewardClosed() = 0;
    virtual void LogDailyRewardReceived(const std::string& reward) = 0;
    virtual void LogEndOfContentChestOpened(const std::string& chestName, int chestNumber) = 0;
    virtual void LogEndOfContentReceivedLife() = 0;
    virtual void LogEndOfContentReached() = 0;
    // The reference is only sure to be valid during the call. A module that sends its reports
    // later has to copy what it needs.
    virtual void LogRewardsAnalytics(const CalendarRewardModel& reward) = 0;

    // Descriptions for a module to put in its reports
    /// The screen of the level, or else the room last visited.
    static std::string GetWhereWeAre();
    // Reads currentLevelNum, whereas GetCurrentLevelName and GetCurrentLevelBucket read
    // playerLevel. The two are separate fields, so don't exchange one for the other.
    static int GetAnalyticsLevel();
    // An event gives "Event_" plus its instance id, and end of content a fixed text. Any other
    // context gives the last castle scene, even during a level, where GetWhereWeAre would give the
    // level's screen.
    static std::string GetAnalyticsLevelContext();
    // Pads to at least four digits, so that names sort in level order up to 9999: 7 becomes
    // "level_0007". A longer number is not cut, and 12345 becomes "level_12345".
    static std::string GetLevelName(int level);
    // Puts a prefix before the ordinary name, so 7 becomes "b_level_0007" and cannot be confused
    // with the normal level 7.
    static std::string GetEOCLevelName(int level);
    static std::string GetCurrentLevelName();
    /// The next multiple of `size` above the value.
    static std::string GetValueBucket(int value, int size);
    // With size 10, a player at level 23 falls into bucket "30".
    static std::string GetCurrentLevelBucket(int size);
    // Depends on the save and not on the installation: whenever the save counts as new, the launch
    // is reported as the first.
    static std::string GetLaunchType();
};
