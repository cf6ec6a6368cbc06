/*
 * Works out an event's waiting time, lookup key, priority and bubble time from the config and
 * story data, and cuts its ties to a room.
 */
#include "rooms/characters/CharacterEvent.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "rooms/items/PlaceableBuildingV2.h"

namespace {

constexpr int defaultPriority = 6;

float DelayBefore(CharacterEventType type) {
    const ConfigData& general = ConfigManager::General();
    if (type == CharacterEventType::BUY_CHARACTER) return general.GetFloat("EVENT_TIME_AFTER_BUY_CHAR");
    if (type == CharacterEventType::INTER_PLAYER) return general.GetFloat("EVENT_TIME_AFTER_INTER_PLAYER");
    return general.GetFloat("EVENT_TIME_BETWEEN_STORY");
}

}  // namespace

CharacterEvent::CharacterEvent(CharacterEventType type) : type(type), delay(DelayBefore(type)) {}

// A win is "WIN" with a line and "WIN_SCRIPTED" with a story, so gaining or losing the story
// changes which row GetPriority finds.
std::string CharacterEvent::GetEventStr() const { return EnumName(type) + (currentStory ? "_SCRIPTED" : ""); }

int CharacterEvent::GetPriority() const {
    const std::vector<StoryCooldown>& rows = GameManager::Instance()->StoryCooldownData();
    const auto row = std::ranges::find(rows, GetEventStr(), &StoryCooldown::id);
    return row == rows.end() ? defaultPriority : row->priority;
}

// Reads the step at storyStep, which HandleCurrentEvent moves on right after ShowEvent.
int CharacterEvent::GetEventTime() const {
    const StoryStep* step = NextStep();
    return step ? step->time : ConfigManager::General().GetInt("EVENT_DEFAULT_TIME");
}

// The type, callback, hint item and remaining delay are kept. So is storyStep, which ProcessEvents
// sets to 0 once a story is chosen again.
void CharacterEvent::Detach() {
    processed = false;
    currentStory.reset();
    actor = nullptr;
    actor2 = nullptr;
    furniture = nullptr;
}
