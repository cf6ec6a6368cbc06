/*
 * Runs the calendar of timed events: it reads the event tables, keeps a saved state per instance
 * and starts event levels. UpdateValues rebuilds the tables; EnterRoom walks the calendar and
 * takes instances through teaser, running and ended by the clock and the player's level. An
 * instance is linked to its event by name, and levels and chests are looked up under a key made of
 * that name and a number. The methods for the current level work on CurrentEventInstanceId, which
 * StartEventLevel sets.
 */
#include "economy/events/EventsManager.h"

#include "config/GameConstants.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/events/EventButton.h"
#include "economy/events/EventKeyCollectionPopup.h"
#include "economy/events/EventTimeUpPopup.h"
#include "economy/lives/BuyLivesMenuPopup.h"
#include "economy/lives/LivesSystem.h"
#include "economy/tables/TableReading.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "ui/flow/FlowButtonManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(EventsManager, Component);

using namespace TableReading;

namespace {

EventInstance ParseInstance(const std::string& key, const ConfigData::Attributes& row) {
    EventInstance instance{.eventInstanceId = key,
                           .eventName = Text(row, "eventName"),
                           .teaserTime = TimeManager::ParseTime(Text(row, "teaserTime")),
                           .startTime = TimeManager::ParseTime(Text(row, "startTime")),
                           .warningTime = TimeManager::ParseTime(Text(row, "warningTime")),
                           .endTime = TimeManager::ParseTime(Text(row, "endTime"))};
    // An end equal to the start is accepted; an earlier one throws, so no instance returned from
    // here has a negative length.
    if (instance.endTime < instance.startTime) throw std::invalid_argument("it ends before it starts");
    return instance;
}

// An unknown type keeps the row, as None, so the event still exists and its button starts the
// level directly instead of opening the key popup.
EventNameData ParseEventName(const std::string& key, const ConfigData::Attributes& row) {
    const std::string& typeName = Text(row, "eventType");
    const std::optional<EventsManager::EventType> type = ParseEnum<EventsManager::EventType>(typeName);
    if (!type) Log::Warning("Unrecognized event type: {}", typeName);
    return {.eventName = key,
            .eventType = type.value_or(EventsManager::EventType::None),
            .unlockLevel = Integer(row, "unlockLevel"),
            .teaserLevel = Integer(row, "teaserLevel"),
            .eventLocKey = Text(row, "eventLocKey"),
            .analyticKey = Text(row, "analyticKey")};
}

struct EventLevelRow {
    std::string eventName;
    int level = 0;
    LevelEntryList::LevelEntry entry;
};

EventLevelRow ParseEventLevel(const std::string& key, const ConfigData::Attributes& row) {
    return {.eventName = Text(row, "eventName"),
            .level = Integer(row, "level"),
            .entry = LevelEntryList::ParseLevelEntry(key, row)};
}

// `maxLevels` is added to, not replaced, so two tables read one after the other share it and the
// caller has to clear it first. A later row with the same entry level replaces an earlier one.
std::map<std::string, LevelEntryList::LevelEntry> ReadLevels(const ConfigData& table, std::string_view tableName,
                                                             std::map<std::string, int>& maxLevels) {
    std::map<std::string, LevelEntryList::LevelEntry> levels;
    for (EventLevelRow& row : ReadRows(table, tableName, ParseEventLevel)) {
        int& highest = maxLevels[row.eventName];
        highest = std::max(highest, row.level);
        // Entries are stored under their own `level` text, and GetLevel finds only those written
        // as KeyOf builds them, such as "Garden_3" for level 3 of "Garden".
        levels[row.entry.level] = std::move(row.entry);
    }
    return levels;
}

std::string KeyOf(const std::string& eventName, int number) { return eventName + "_" + std::to_string(number); }

}  // namespace

void EventsManager::EventLevelRewardList::EventLevelReward::Describe(TypeBuilder<EventLevelReward>& type) {
    type.Field("eventName", &EventLevelReward::eventName)
        .Field("level", &EventLevelReward::level)
        .Field("reward", &EventLevelReward::reward);
}

void EventsManager::ActiveEventState::Describe(TypeBuilder<ActiveEventState>& type) {
    type.Field("InstanceId", &ActiveEventState::InstanceId)
        .Field("Level", &ActiveEventState::Level)
        .Field("PostLevelToDisplay", &ActiveEventState::PostLevelToDisplay)
        .Field("DisplayedTeaser", &ActiveEventState::DisplayedTeaser)
        .Field("DisplayedTimeWarning", &ActiveEventState::DisplayedTimeWarning);
}

void EventsManager::Describe(TypeBuilder<EventsManager>& /*type*/) {}

void EventsManager::OnSingletonAwake() { LoadState(); }

// Never unsubscribed: the manager lives as long as the game.
void EventsManager::OnStart() { GameManager::Instance()->OnEnterRoom.Subscribe(this, &EventsManager::EnterRoom); }

// StateOf and EventLevel use activeEventsState without a check, so this has to run before either
// is called.
void EventsManager::LoadState() { activeEventsState.emplace(ActiveEventsStateSaveKey); }

// Clears and refills the tables, so pointers handed out earlier by FindInstance, FindEventName,
// GetLevel or GetKeyCollectionReward must not be kept across a call.
void EventsManager::UpdateValues() {
    eventInstanceCalendar.clear();
    for (EventInstance& instance : ReadRows(ConfigManager::EventInstanceCalendar(), "eventCalendar", ParseInstance)) {
        eventInstanceCalendar[instance.eventInstanceId] = std::move(instance);
    }
    eventNames.clear();
    for (EventNameData& name : ReadRows(ConfigManager::EventNameData(), "eventNameData", ParseEventName)) {
        eventNames[name.eventName] = std::move(name);
    }

    eventMaxLevels.clear();
    _eventLevels = ReadLevels(ConfigManager::EventLevels(), "eventLevels", eventMaxLevels);
    // In production the optional stays empty, and GetLevel then answers null for future levels.
    _eventFutureLevels.reset();
    if (!GameConstants::IsProduction()) {
        _eventFutureLevels = ReadLevels(ConfigManager::EventFutureLevels(), "eventFutureLevels", eventMaxLevels);
    }

    const EventLevelRewardList rewards{ReadRecords<EventLevelRewardList::EventLevelReward>(
        "eventLevelRewards", "levelRewards", BadRow::Skip,
        [](const EventLevelRewardList::EventLevelReward& row) { RequireAtLeast("reward", row.reward, 0); })};
    // Rewards have a table of their own and are joined to the levels by key, so this has to follow
    // both reads. A reward of 50 becomes the text "Coins(50)"; one whose level is in neither table
    // is dropped.
    for (const EventLevelRewardList::EventLevelReward& reward : rewards.levelRewards) {
        const std::string key = KeyOf(reward.eventName, reward.level);
        const std::string coins = "Coins(" + std::to_string(reward.reward) + ")";
        if (const auto level = _eventLevels.find(key); level != _eventLevels.end()) level->second.reward = coins;
        if (_eventFutureLevels) {
            if (const auto level = _eventFutureLevels->find(key); level != _eventFutureLevels->end()) {
                level->second.reward = coins;
            }
        }
    }

    _eventsKeyCollectionRewards.clear();
    for (const ConfigData::Row& row : ConfigManager::EventKeyCollectionRewards()) {
        _eventsKeyCollectionRewards[row.id] = EventKeyCollectionReward::FromRow(row);
    }
}

void EventsManager::EnterRoom() {
    const int playerLevel = GameManager::Instance()->Level();
    for (const auto& [id, instance] : eventInstanceCalendar) {
        if (TimeManager::Now() < instance.teaserTime) continue;
        // A past instance without a state was never entered or has already been settled. Without
        // this check a state would be added and removed again on each room entry.
        if (!StateOf(id) && instance.endTime < TimeManager::Now()) continue;
        const EventNameData* name = FindEventName(instance.eventName);
        if (!name) {
            Log::Warning("[EventsManager] The instance {} runs the unknown event \"{}\": it is skipped", id,
                         instance.eventName);
            continue;
        }
        if (!StateOf(id)) activeEventsState->Add(id, {.InstanceId = id});
        ActiveEventState& state = *StateOf(id);

        // The teaser belongs to the time before the start and is shown once: with a teaser time of
        // 10:00 and a start at 12:00, 10:00 counts and 12:00 does not.
        if (playerLevel >= name->teaserLevel && TimeManager::Now() >= instance.teaserTime &&
            TimeManager::Now() < instance.startTime && !state.DisplayedTeaser) {
            QuillaryPopupManager::Instance()->ShowMessagePopup("EventTeaser", "InstanceId" + id, "ok", {},
                                                               /*canCancel=*/true);
            state.DisplayedTeaser = true;
            UpdateSave();
        }
        if (playerLevel >= name->unlockLevel && TimeManager::Now() >= instance.startTime &&
            TimeManager::Now() < instance.endTime) {
            ShowRunning(instance, state);
        }
        // An instance is still on at exactly its end.
        if (instance.endTime < TimeManager::Now()) ShowEnded(instance);
    }
}

// Runs on each room entry during the event, so the button is made anew while the messages are held
// back by what the state already records.
void EventsManager::ShowRunning(const EventInstance& instance, ActiveEventState& state) {
    if (const Ref<EventButton> button = EventButton::CreateButton(instance.eventInstanceId);
        button && FlowButtonManager::Exists()) {
        FlowButtonManager::Instance()->AddButton(button, FlowButtonManager::ButtonAnchors::Anchor_Play);
        LayOutButtons();
    }
    // Level 0 marks an instance not yet started. It is raised before the popup copies the state:
    // at level 0 the popup would count 0 - 1 = -1 keys.
    if (state.Level == 0) {
        state.Level = 1;
        UpdateSave();
        ShowEventKeyCollectionPopup(state);
    } else if (state.PostLevelToDisplay) {
        ShowEventKeyCollectionPopup(state);
    }
    if (TimeManager::Now() >= instance.warningTime && !state.DisplayedTimeWarning && state.Level > 0) {
        QuillaryPopupManager::Instance()->ShowMessagePopup("EventTimeWarning", "InstanceId" + instance.eventInstanceId,
                                                           "ok", {}, /*canCancel=*/true);
        state.DisplayedTimeWarning = true;
        UpdateSave();
    }
}

void EventsManager::ShowEnded(const EventInstance& instance) {
    // Copied because the callback below runs later, when the calendar may have been rebuilt.
    const std::string id = instance.eventInstanceId;
    // Level 0 means the event never ran for this player, so its state goes without a message. The
    // state must exist at this point; EnterRoom adds it beforehand.
    if (StateOf(id)->Level == 0) {
        activeEventsState->Remove(id);
        return;
    }
    // The state is removed on OK alone. If the popup closes in another manner, the state stays and
    // the next room entry shows the message again.
    ShowEventFinishedPopup(id, 0, [this, id] {
        activeEventsState->Remove(id);
        LayOutButtons();
    });
}

void EventsManager::LayOutButtons() {
    if (FlowButtonManager::Exists()) FlowButtonManager::Instance()->InitLayout();
}

// A level that the event does not have is never loaded: the room would be left waiting for a board.
void EventsManager::StartEventLevel(const std::string& eventInstanceId) {
    // Set before the checks, since EventLevel and GetCurrentEventLevelEntry read it. It stays set
    // even when no level is started.
    CurrentEventInstanceId = eventInstanceId;
    if (LivesSystem::Instance()->Lives() <= 0) {
        ShowBuyLivesPopup();
        return;
    }
    if (!GetCurrentEventLevelEntry()) {
        Log::Warning("[EventsManager] The instance {} has no level {} to play", eventInstanceId, EventLevel());
        return;
    }
    GameManager::Instance()->LoadGameScene(GameManager::LevelContext::Event);
}

std::string EventsManager::GetCurrentEventName() const {
    const EventInstance* instance = FindInstance(CurrentEventInstanceId);
    return instance ? instance->eventName : std::string();
}

int EventsManager::EventLevel() const {
    const auto found = activeEventsState->Value().find(CurrentEventInstanceId);
    return found == activeEventsState->Value().end() ? 0 : found->second.Level;
}

// The argument is ignored: a call moves the current instance up by one, so passing 9 at level 3
// gives 4. Calling it twice for one win would skip a level.
void EventsManager::SetEventLevel(int /*value*/) {
    ActiveEventState* state = StateOf(CurrentEventInstanceId);
    if (!state) return;
    ++state->Level;
    UpdateSave();
}

const EventsManager::LevelEntry* EventsManager::GetLevel(const std::string& eventName, int levelNumber,
                                                         bool isFuture) const {
    if (isFuture && !_eventFutureLevels) return nullptr;
    const std::map<std::string, LevelEntry>& levels = isFuture ? *_eventFutureLevels : _eventLevels;
    const auto found = levels.find(KeyOf(eventName, levelNumber));
    return found == levels.end() ? nullptr : &found->second;
}

const EventsManager::LevelEntry* EventsManager::GetCurrentEventLevelEntry() const {
    return GetLevel(GetCurrentEventName(), EventLevel(), false);
}

const EventKeyCollectionReward* EventsManager::GetKeyCollectionReward(const std::string& eventName,
                                                                      int rewardNumber) const {
    const auto found = _eventsKeyCollectionRewards.find(KeyOf(eventName, rewardNumber));
    return found == _eventsKeyCollectionRewards.end() ? nullptr : &found->second;
}

const EventNameData* EventsManager::FindEventName(const std::string& eventName) const {
    const auto found = eventNames.find(eventName);
    return found == eventNames.end() ? nullptr : &found->second;
}

const EventInstance* EventsManager::FindInstance(const std::string& eventInstanceId) const {
    const auto found = eventInstanceCalendar.find(eventInstanceId);
    return found == eventInstanceCalendar.end() ? nullptr : &found->second;
}

// An unknown event has 0 levels, so the key popup starts nothing for it: level 1 is already above
// 0.
int EventsManager::MaxLevel(const std::string& eventName) const {
    const auto found = eventMaxLevels.find(eventName);
    return found == eventMaxLevels.end() ? 0 : found->second;
}

// The pointer leads into the saved states: changes made through it are followed by UpdateSave, and
// it must not be used once the instance has been removed.
EventsManager::ActiveEventState* EventsManager::StateOf(const std::string& eventInstanceId) {
    const auto found = activeEventsState->Value().find(eventInstanceId);
    return found == activeEventsState->Value().end() ? nullptr : &found->second;
}
