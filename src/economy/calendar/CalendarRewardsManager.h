#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/render/Sprite.h"

/// One reward of a login calendar, claimable once the calendar has taken `index` steps.
struct CalendarRewardModel {
    int index = 0;
    int quantity = 0;
    /// A reward type's name; "BuildableObject" is an exclusive item.
    std::string type;
    std::string itemPrefabId;
    bool claimed = false;
};

/// The rewards of one calendar, as the tables write them.
struct CalendarRewardsModel {
    std::vector<CalendarRewardModel> calendarRewards;
};

/// One calendar of daily steps; the whole of it is saved while it runs.
struct CalendarModel {
    std::string id;
    int maxRewardIndex = 0;
    int rewardProgressionIndex = 0;
    bool completed = false;
    std::vector<CalendarRewardModel> calendarRewards;
    int orderIndex = 0;

    std::string ToJson() const;
    /// None when the text is not a calendar.
    static std::optional<CalendarModel> FromJson(const std::string& text);
};

/// The login calendars: a step a day, its rewards paid as the popup closes, and the next calendar once one is done.
class CalendarRewardsManager : public SingletonBehaviour<CalendarRewardsManager> {
public:
    /// The icon of a reward type.
    struct RewardImages {
        static void Describe(TypeBuilder<RewardImages>& type);
        std::string name;
        AssetRef<Sprite> image;
    };

    static void Describe(TypeBuilder<CalendarRewardsManager>& type);

    /// What `ActionCompleted` carries besides its sender: nothing.
    struct EventArgs {};
    using ActionCompletedEventHandler = Event<CalendarRewardsManager&, const EventArgs&>;

    /// Raised after each step, for the open popup and its items.
    ActionCompletedEventHandler ActionCompleted;
    void OnActionCompleted(const EventArgs& eventArgs);

    void Initialize();
    /// At most once in 24 hours.
    void CheckCalendarReward();
    void ShowCalendarReward();
    void CompleteAction();
    void SaveCalendarToLocal();
    bool HasClaimableRewards() const;
    void ClaimAllRewards();
    void CheckCompletion();
    void AssignNewCalendar();

    void SetCalendarBucket(const std::string& bucket);
    void SetCalendarOrder(int calendarOrder);
    void ResetCalendarData();
    void CloseAllCalendarPopups();
    int MaxCalendarOrder() const;

    const std::optional<CalendarModel>& CurrentCalendar() const { return currentCalendar; }
    const std::vector<CalendarModel>& CalendarModels() const { return _calendarModels; }
    /// Null when the type has no icon.
    AssetRef<Sprite> RewardImage(const std::string& type) const;
    const std::string& ExclusiveItemId() const { return exclusiveItemId; }

private:
    void OnSingletonAwake() override;

    std::vector<RewardImages> rewardImages;
    std::map<std::string, AssetRef<Sprite>> rewardImagesDic;
    std::vector<CalendarModel> _calendarModels;
    std::optional<CalendarModel> currentCalendar;
    std::string exclusiveItemId;
};
