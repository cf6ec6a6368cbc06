#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/singletons/SingletonBehaviour.h"
#include "economy/challenge/EventKeyCollectionReward.h"
#include "economy/tables/LevelEntryList.h"
#include "save/DictionarySaveData.h"

/// The timed events: series of levels that run beside the main ones between two dates of the event calendar, each won
/// level a key, and chests that open at key counts. It acts as each room is entered.
class EventsManager : public SingletonBehaviour<EventsManager> {
public:
    NAMED_MEMBER_ENUM(EventType, None, KeyCollection);

    /// One row of the event calendar. Its moments are seconds since 1970.
    struct EventInstance {
        std::string eventInstanceId;
        std::string eventName;
        std::int64_t teaserTime = 0;
        std::int64_t startTime = 0;
        std::int64_t warningTime = 0;
        std::int64_t endTime = 0;
    };

    /// What all the instances of one event share.
    struct EventNameData {
        std::string eventName;
        EventType eventType = EventType::None;
        /// The lowest player level that gets the button and the key popup.
        int unlockLevel = 0;
        /// The lowest player level that gets the teaser.
        int teaserLevel = 0;
        /// Prefix of the event's text keys.
        std::string eventLocKey;
        std::string analyticKey;
    };

    /// The coins of one event level, as the reward file has them.
    struct EventLevelRewardList {
        struct EventLevelReward {
            static void Describe(TypeBuilder<EventLevelReward>& type);
            std::string eventName;
            int level = 0;
            int reward = 0;
        };
        std::vector<EventLevelReward> levelRewards;
    };

    /// What the player has done in one instance.
    struct ActiveEventState {
        static void Describe(TypeBuilder<ActiveEventState>& type);

        std::string InstanceId;
        /// The event level played next, from 1; 0 until the instance is first opened. The keys are one fewer.
        int Level = 0;
        /// A level was won whose key has not been shown yet.
        bool PostLevelToDisplay = false;
        bool DisplayedTeaser = false;
        bool DisplayedTimeWarning = false;
    };

    using LevelEntry = LevelEntryList::LevelEntry;

    /// Declared with its type as `SaveKeys::ActiveEventsState`.
    static inline const std::string ActiveEventsStateSaveKey = "activeEventsState";

    static void Describe(TypeBuilder<EventsManager>& type);

    /// Rebuilds the tables from the configuration.
    void UpdateValues();
    /// The pass over the calendar as a room is entered: teasers, buttons, key popups, warnings and ends.
    void EnterRoom();
    void StartEventLevel(const std::string& eventInstanceId);
    /// Re-reads the saved states, as after a new save.
    void LoadState();

    std::string GetCurrentEventName() const;
    /// The level of the instance being played; 0 without one.
    int EventLevel() const;
    /// Advances the level of the instance being played by one, whatever the value.
    void SetEventLevel(int value);
    /// Null when the event has no such level.
    const LevelEntry* GetLevel(const std::string& eventName, int levelNumber, bool isFuture) const;
    const LevelEntry* GetCurrentEventLevelEntry() const;
    /// Null when the event has no such chest.
    const EventKeyCollectionReward* GetKeyCollectionReward(const std::string& eventName, int rewardNumber) const;
    /// Null for an unknown event.
    const EventNameData* FindEventName(const std::string& eventName) const;
    /// Null for an unknown instance.
    const EventInstance* FindInstance(const std::string& eventInstanceId) const;
    /// The highest level of the event; 0 for an unknown one.
    int MaxLevel(const std::string& eventName) const;

    DictionarySaveData<ActiveEventState>& ActiveEventsState() { return *activeEventsState; }
    /// Null when the instance has no state.
    ActiveEventState* StateOf(const std::string& eventInstanceId);
    /// Writes the states into the save.
    void UpdateSave() { activeEventsState->UpdateSave(); }

    /// Not saved: set as a level of an instance starts, and read while it is played and won.
    std::string CurrentEventInstanceId;

    std::map<std::string, EventInstance> eventInstanceCalendar;
    std::map<std::string, EventNameData> eventNames;
    std::map<std::string, int> eventMaxLevels;

private:
    void OnSingletonAwake() override;
    void OnStart() override;
    void ShowRunning(const EventInstance& instance, ActiveEventState& state);
    void ShowEnded(const EventInstance& instance);
    static void LayOutButtons();

    std::optional<DictionarySaveData<ActiveEventState>> activeEventsState;
    std::map<std::string, EventKeyCollectionReward> _eventsKeyCollectionRewards;
    std::map<std::string, LevelEntry> _eventLevels;
    /// Development builds only.
    std::optional<std::map<std::string, LevelEntry>> _eventFutureLevels;
};

using EventInstance = EventsManager::EventInstance;
using EventNameData = EventsManager::EventNameData;
using ActiveEventState = EventsManager::ActiveEventState;
using EventLevelRewardList = EventsManager::EventLevelRewardList;
