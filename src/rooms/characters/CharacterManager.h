#pragma once

#include <deque>
#include <memory>

#include "core/singletons/SingletonBehaviour.h"
#include "rooms/characters/StoriesManager.h"

class Label;
class ThoughtBubbleController;

/// Makes the room's characters speak, one queued event at a time; the queue outlasts scene loads.
/// Who is in the room, and awake, is in `CharacterRoster.cpp`, and how an event is shown in `CharacterSpeech.cpp`.
class CharacterManager : public SingletonBehaviour<CharacterManager> {
public:
    using EventTypes = CharacterEventType;
    using Characters = Character::Characters;
    using EventPtr = std::shared_ptr<CharacterEvent>;

    static void Describe(TypeBuilder<CharacterManager>& type);

    void UpdateInCastle(bool inCastle);
    /// The player is in a room, and its characters are in place.
    bool CanProcessEvents() const { return canProcessEvents; }
    StoriesManager& Stories() { return stories; }

    // The queue. It holds one event of a type: adding a second does nothing, and gives null.

    EventPtr AddEvent(EventTypes eventType, Callback onDone = {});
    void AddEvent(EventTypes eventType, const Ref<Character>& character, Callback onDone = {});
    void AddEvent(EventTypes eventType, Characters character, Callback onDone = {});
    void AddItemHintEvent(const std::string& prefabId, Callback onDone = {});
    /// Empties the queue and plays this at once. `eventStr` names a type of event, or else is the key of a line.
    void ForceEvent(const std::string& eventStr, Characters character, Callback onDone = {});
    void ClearEvents();

    float IdleTimeRemaining() const { return idleTimeRemaining; }
    float FurnitureIdleTimeRemaining() const { return furnitureIdleTimeRemaining; }
    void ResetIdleBreakerTimer();
    void ResetFurnitureIdleBreakerTime();

    // How an event shows, in `CharacterSpeech.cpp`.

    void HideBubble();
    /// Only if that character is the one speaking.
    void HideBubble(const Character& character);
    void ClearCurrentEventState();
    void TestSpeech();

    // Who is in the room, and awake, in `CharacterRoster.cpp`.

    void UpdateCharacterList();
    void AddCharacter(const Ref<Character>& character) { characters.push_back(character); }
    void RemoveCharacter(const Ref<Character>& character);
    /// Empty when there is none in the room.
    Ref<Character> GetCharacter(Characters kind) const;
    void MakeCharactersHappy(const Ref<Character>& except) { MakeOthers(&Character::BecomeHappy, except); }
    void MakeCharactersSad(const Ref<Character>& except) { MakeOthers(&Character::BecomeUnhappy, except); }
    void MakeCharactersCelebrate(const Ref<Character>& except) { MakeOthers(&Character::Celebrate, except); }

    int GetSleeperCount() const;
    void InitSleep();
    /// Without `forceSleep`, only those who have been left alone for long enough.
    void SleepCharacters(bool forceSleep);
    void WakeOneCharacterUp();
    /// They drop no coins.
    void SetAllCharactersToAwake();
    void RingBellAnimation();

    /// Pauses the queue.
    bool isShowingPopup = false;

private:
    void OnSingletonAwake() override;
    void OnFrame() override;
    void Init();
    void OnItemTapped(PlaceableBuildingV2& item);

    void ProcessEvents();
    void ChooseStories();
    void BringMostUrgentToFront();
    bool ChooseLine(CharacterEvent& event);
    Ref<Character> PickActor(EventTypes eventType) const;
    void HandleCurrentEvent();
    void DropFrontEvent();
    void UpdateIdleTimers();
    void AddFurnitureIdle();

    void ShowEvent(const EventPtr& event);
    void AnimateActors(const CharacterEvent& event);
    void ShowSpeech(const std::string& line);
    void UpdateBubblePosition();
    void HideBubbleObjects();

    /// The characters in the room, looked for anew; nobody during a level.
    CharacterList CharactersAtHome();
    void MakeOthers(void (Character::*react)(), const Ref<Character>& except);

    /// How far above the speaker's head a bubble points.
    float yOffset = 2;
    bool speechBubbleOffsetInWorldSpace = false;
    float idleTimeMin = 60;
    float idleTimeMax = 120;
    float furnitureIdleTimeMin = 25;
    float furnitureIdleTimeMax = 50;

    CharacterList characters;
    StoriesManager stories;
    std::deque<EventPtr> charEvents;
    bool canProcessEvents = false;
    bool firstEventEnteringCastle = true;
    float idleTimeRemaining = 0;
    float furnitureIdleTimeRemaining = 0;

    Ref<SceneObject> speechBubble;
    Ref<Label> speechBubbleText;
    Ref<ThoughtBubbleController> thoughtBubble;
    bool speechBubbleShowing = false;
    float eventTimer = 0;
    /// The one whose bubble is shown; it has left the queue unless its story goes on.
    EventPtr currentEvent;
    Ref<Character> currentActor;
    Ref<PlaceableBuildingV2> currentActorBuildable;
};
