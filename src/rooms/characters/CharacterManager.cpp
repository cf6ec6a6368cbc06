/*
 * Queues things for the room's characters to remark on and plays them one at a time. Entering a
 * room runs Init, which lets OnFrame work on the queue. ProcessEvents then settles which event
 * stands in front and what it says, HandleCurrentEvent waits out its delay and shows it, and
 * UpdateIdleTimers adds remarks for quiet spells. While a bubble shows, these three stand still.
 * Leaving a room keeps the waiting events, except those tied to that room, and has them prepared
 * anew in the next.
 */
#include "rooms/characters/CharacterManager.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "localisation/Localization.h"
#include "rooms/RoomManager.h"
#include "rooms/characters/ThoughtBubbleController.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "scenes/GameContext.h"
#include "ui/TutorialHooks.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(CharacterManager, Component);

namespace {

bool IsAsleep(const Ref<Character>& character) { return character && character->Sleeping(); }

void PlayIdleBreaker(const Ref<PlaceableBuildingV2>& furniture) {
    if (!furniture) return Log::Warning("Char event furniture is null");
    if (const Ref<Animator> animator = furniture->GetComponentInChildren<Animator>()) {
        animator->SetTrigger("IdleBreaker");
    }
}

}  // namespace

void CharacterManager::Describe(TypeBuilder<CharacterManager>& type) {
    type.Field("yOffset", &CharacterManager::yOffset)
        .Field("speechBubbleOffsetInWorldSpace", &CharacterManager::speechBubbleOffsetInWorldSpace)
        .Field("idleTimeMin", &CharacterManager::idleTimeMin)
        .Field("idleTimeMax", &CharacterManager::idleTimeMax)
        .Field("furnitureIdleTimeMin", &CharacterManager::furnitureIdleTimeMin)
        .Field("furnitureIdleTimeMax", &CharacterManager::furnitureIdleTimeMax);
}

void CharacterManager::OnSingletonAwake() {
    BuildingPlacementV2::OnItemTapped.Subscribe(this, &CharacterManager::OnItemTapped);
    BuildingPlacementV2::OnFurnitureBought.Subscribe(this, [this] { AddEvent(EventTypes::BUY_ITEM); });
    GameContext::OnFallingBack.Subscribe(this, [this] { UpdateInCastle(false); });
}

void CharacterManager::OnItemTapped(PlaceableBuildingV2& item) {
    if (const Ref<Character> character = item.GetComponent<Character>()) AddEvent(EventTypes::INTER_PLAYER, character);
}

void CharacterManager::OnFrame() {
    if (speechBubbleShowing) {
        // A wish stays in sight while a lesson tells of it, so that the lesson has something to point at.
        const bool isWish = currentEvent && currentEvent->type == EventTypes::NEW_ITEM_UNLOCK_HINT;
        if (!isWish || !TutorialHooks::Current().IsInTutorial()) eventTimer -= Time::Delta();
        // Returning here also means that the delay before a story's next step is not counted down
        // until the present bubble has gone.
        return eventTimer < 0 ? HideBubble() : UpdateBubblePosition();
    }
    if (!canProcessEvents || isShowingPopup) return;
    // A line or a wish shown under a popup could be neither read nor tapped.
    if (QuillaryPopupManager::Exists() && QuillaryPopupManager::Instance()->IsQueuedPopupOnScreen()) return;
    // A tutorial has the room to itself, unless its step is a character's.
    if (TutorialHooks::Current().IsInTutorial() && !TutorialHooks::Current().IsInCharEvent()) return;
    // A line spoken under a new room's dust could not be read.
    if (!GameManager::Instance()->IsRoomDusted()) return;
    ProcessEvents();
    HandleCurrentEvent();
    UpdateIdleTimers();
}

void CharacterManager::UpdateInCastle(bool inCastle) {
    if (inCastle) return Init();
    canProcessEvents = false;
    HideBubble();
    // It would be told in whichever room comes next. A star's story starts again when its own room is entered.
    std::erase_if(charEvents, [](const EventPtr& event) { return IsRoomSpecific(event->type); });
    // The callbacks stay on these events, so whoever waits for one can still be answered in the
    // next room.
    for (const EventPtr& event : charEvents) event->Detach();
    characters.clear();
}

void CharacterManager::Init() {
    const RoomManager& room = *RoomManager::Instance();
    speechBubble = room.SpeechBubbleGameObject();
    thoughtBubble = room.ThoughtBubbleController()->GetComponent<ThoughtBubbleController>();
    speechBubbleText = speechBubble->GetComponentInChildren<Label>(Search::IncludeInactive);
    HideBubbleObjects();

    UpdateCharacterList();
    ResetIdleBreakerTimer();
    stories.Reload();
    canProcessEvents = true;
    // Only events that were already waiting on arrival earn the special first delay, which
    // ChooseLine applies once.
    firstEventEnteringCastle = !charEvents.empty();
}

// When the type is already queued, the new callback is discarded without being called. An event
// leaves the queue as its last bubble appears, so from then on another of its type can be added.
CharacterManager::EventPtr CharacterManager::AddEvent(EventTypes eventType, Callback onDone) {
    const auto isOfType = [eventType](const EventPtr& queued) { return queued->type == eventType; };
    if (std::ranges::any_of(charEvents, isOfType)) return nullptr;
    const EventPtr event = std::make_shared<CharacterEvent>(eventType);
    event->onDone = std::move(onDone);
    charEvents.push_back(event);
    return event;
}

void CharacterManager::AddEvent(EventTypes eventType, const Ref<Character>& character, Callback onDone) {
    if (const EventPtr event = AddEvent(eventType, std::move(onDone))) event->actor = character;
}

// If that character is not in the room the actor stays empty, and ChooseLine later picks somebody
// else who can speak.
void CharacterManager::AddEvent(EventTypes eventType, Characters character, Callback onDone) {
    AddEvent(eventType, GetCharacter(character), std::move(onDone));
}

void CharacterManager::AddItemHintEvent(const std::string& prefabId, Callback onDone) {
    if (const EventPtr event = AddEvent(EventTypes::NEW_ITEM_UNLOCK_HINT, std::move(onDone))) {
        event->itemPrefabId = prefabId;
    }
}

void CharacterManager::ForceEvent(const std::string& eventStr, Characters character, Callback onDone) {
    // With the queue empty, AddEvent cannot refuse the new event as a duplicate, so its result is
    // used below without a null check.
    ClearEvents();
    UpdateCharacterList();
    const std::optional<EventTypes> namedType = ParseEnum<EventTypes>(eventStr);
    // Text that names no type still needs an event to carry its line, so the enum's zero value
    // stands in; namedType, not the event's type, decides what is looked up below.
    const EventPtr event = AddEvent(namedType.value_or(EventTypes{}), std::move(onDone));
    if (character != Characters::Unknown) event->actor = GetCharacter(character);

    if (namedType) {
        event->currentStory = stories.GetStory(characters, *event);
        if (!event->currentStory && event->actor) event->line = event->actor->GetRandomLine(event->type);
    }
    if (!event->currentStory && event->line.empty() && !Localization::TryGetString(eventStr, event->line)) {
        Log::Warning("No line or event type found for {}", eventStr);
    }
    // Marks the choice as made, so that ProcessEvents does not replace it if the event has to stay
    // in the queue.
    event->processed = true;
    event->delay = 0;
    // Called directly, this passes over the checks for popups, tutorials and dust in OnFrame. A
    // sleeping actor still holds the event back.
    HandleCurrentEvent();
}

void CharacterManager::ClearEvents() {
    for (const EventPtr& event : charEvents) {
        // The event may outlive the queue, as currentEvent shares it in the middle of a story, so
        // it is stripped of its story and callback and not merely removed.
        event->Detach();
        event->onDone = nullptr;
    }
    charEvents.clear();
}

void CharacterManager::ProcessEvents() {
    // An event that has been prepared keeps its place in front until it is shown or dropped,
    // whatever more urgent one arrives meanwhile.
    if (charEvents.empty() || charEvents.front()->processed) return;
    ChooseStories();
    if (charEvents.empty()) return;
    // A story in front is not overtaken. Otherwise the most urgent event moves up, and that one
    // may have a story of its own, which is why it is looked at afresh below.
    if (!charEvents.front()->currentStory) BringMostUrgentToFront();

    CharacterEvent& event = *charEvents.front();
    if (event.currentStory) {
        event.storyStep = 0;
    } else if (!ChooseLine(event)) {
        return DropFrontEvent();
    }
    // Comes after the choice between story and line, because the event's cooldown key depends on
    // it.
    stories.ResetCooldown(event);
    event.processed = true;
}

/// An event whose story was told too lately gets a line instead, and one that came too lately is left out.
void CharacterManager::ChooseStories() {
    // Goes from back to front, so that erasing an event does not shift those still to be visited.
    for (std::size_t position = charEvents.size(); position-- > 0;) {
        CharacterEvent& event = *charEvents[position];
        if (!event.currentStory) event.currentStory = stories.GetStory(characters, event);
        if (event.currentStory && stories.InCooldown(event)) event.currentStory.reset();
        // Asks again on purpose: once the story is gone the key changes, say from "WIN_SCRIPTED"
        // to "WIN", and the plain remark has a cooldown of its own.
        if (stories.InCooldown(event)) charEvents.erase(charEvents.begin() + position);
    }
}

void CharacterManager::BringMostUrgentToFront() {
    for (auto event = charEvents.begin(); event != charEvents.end(); ++event) {
        const bool isMoreUrgent = (*event)->GetPriority() < charEvents.front()->GetPriority();
        // Moves this event to the front and shifts those before it back by one, keeping their
        // order. Since only a smaller number counts, the earlier of two equals wins: priorities 6,
        // 3, 2, 2 end up as 2, 3, 6, 2, with the first 2 in front.
        if (isMoreUrgent) std::rotate(charEvents.begin(), event, event + 1);
    }
}

/// False when nobody in the room has anything to say.
bool CharacterManager::ChooseLine(CharacterEvent& event) {
    if (!event.actor) {
        event.actor = PickActor(event.type);
        event.actor2 = nullptr;
        if (!event.actor) return false;
    }
    // A hint is about an item and needs no spoken line, so PickActor also accepts for it anyone
    // who is awake.
    if (event.type != EventTypes::NEW_ITEM_UNLOCK_HINT) event.line = event.actor->GetRandomLine(event.type);

    // The others react as soon as the line is chosen, before the speaker's delay has run out. An
    // event with a story does not come through here, so it sets off none of these reactions.
    if (event.type == EventTypes::LOSE) MakeCharactersSad(event.actor);
    if (event.type == EventTypes::BUY_CHARACTER) MakeCharactersCelebrate(event.actor);
    if (event.type == EventTypes::WIN || event.type == EventTypes::BUY_ITEM) MakeCharactersHappy(event.actor);

    if (std::exchange(firstEventEnteringCastle, false)) {
        event.delay = ConfigManager::General().GetFloat("EVENT_TIME_FIRST_STORY");
    }
    return true;
}

Ref<Character> CharacterManager::PickActor(EventTypes eventType) const {
    const bool needsNoLine = eventType == EventTypes::NEW_ITEM_UNLOCK_HINT;
    CharacterList candidates;
    for (const Ref<Character>& character : characters) {
        if (!character) continue;
        if (needsNoLine ? !character->Sleeping() : character->ReactsTo(eventType)) candidates.push_back(character);
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

void CharacterManager::HandleCurrentEvent() {
    if (charEvents.empty()) return;
    // A copy of the shared pointer keeps the event alive after it has been taken out of the queue
    // below.
    const EventPtr event = charEvents.front();
    // A sleeping actor or listener stops the countdown as well, and everything behind this event
    // waits until they are awake.
    if (!event->processed || IsAsleep(event->actor) || IsAsleep(event->actor2)) return;
    event->delay -= Time::Delta();
    if (event->delay > 0) return;

    if (const StoryStep* step = event->NextStep()) {
        // Each step names its own speakers, so both are looked up again. If the first is not in
        // the room, the event is dropped at the check below with the rest of its story.
        event->actor = GetCharacter(step->character1);
        event->actor2 = GetCharacter(step->character2);
        event->line = step->text;
    }
    if (event->type == EventTypes::FURNITURE_IDLE) {
        PlayIdleBreaker(event->furniture);
        charEvents.pop_front();
        return;
    }
    if (!event->actor) {
        // Once the characters are in place nobody else will come, and the event would hold up the queue for good.
        if (canProcessEvents) DropFrontEvent();
        return;
    }

    ShowEvent(event);
    // Moved on only after ShowEvent, which needs the step being shown; HasNextStep then tells
    // whether another follows. In a story of two steps, the first pass leaves the event queued
    // with storyStep 1 and the second removes it.
    if (event->currentStory) ++event->storyStep;
    if (event->HasNextStep()) {
        event->delay = ConfigManager::General().GetFloat("EVENT_TIME_BETWEEN_STORY_STEP");
    } else {
        // Removes this very event by its pointer, without relying on it still being in front.
        std::erase(charEvents, event);
    }
    UpdateCharacterList();
}

/// Whoever waits for the event goes on as if it had been played.
void CharacterManager::DropFrontEvent() {
    const EventPtr event = charEvents.front();
    charEvents.pop_front();
    if (event->onDone) event->onDone();
}

void CharacterManager::ResetIdleBreakerTimer() { idleTimeRemaining = Random::Range(idleTimeMin, idleTimeMax + 1); }

void CharacterManager::ResetFurnitureIdleBreakerTime() {
    furnitureIdleTimeRemaining = Random::Range(furnitureIdleTimeMin, furnitureIdleTimeMax + 1);
}

// Runs only in frames that get past all the checks in OnFrame, so bubbles, popups and most
// tutorials do not use up the quiet time.
void CharacterManager::UpdateIdleTimers() {
    if (GameManager::Instance()->IsInMatch3()) return;
    idleTimeRemaining -= Time::Delta();
    if (idleTimeRemaining <= 0) {
        AddEvent(EventTypes::MONOLOGUE);
        ResetIdleBreakerTimer();
    }
    furnitureIdleTimeRemaining -= Time::Delta();
    if (furnitureIdleTimeRemaining <= 0) {
        AddFurnitureIdle();
        ResetFurnitureIdleBreakerTime();
    }
}

void CharacterManager::AddFurnitureIdle() {
    if (!BuildingPlacementV2::Exists() || BuildingPlacementV2::Instance()->IsEditingObject()) return;
    std::vector<Ref<PlaceableBuildingV2>> furniture = FindComponents<PlaceableBuildingV2>();
    // Characters are placed items too, but they have remarks of their own.
    std::erase_if(furniture, [](const Ref<PlaceableBuildingV2>& item) { return item->isCharacter; });
    if (furniture.empty()) return;

    if (const EventPtr event = AddEvent(EventTypes::FURNITURE_IDLE)) {
        event->furniture = Random::Pick(furniture);
        // There is no story or line to choose, so it counts as prepared from the start, and
        // HandleCurrentEvent plays the furniture's animation without a bubble.
        event->processed = true;
    }
}
