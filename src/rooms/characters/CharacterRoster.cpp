/*
 * Keeps the list of characters in the room and puts them to sleep, wakes them or makes them react.
 * The cached list is refreshed by UpdateCharacterList, mostly through CharactersAtHome, while
 * GetCharacter and GetSleeperCount read it as it stands. Code that needs current answers from
 * those two therefore refreshes the list first.
 */
#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "rooms/RoomManager.h"
#include "rooms/characters/BellButton.h"
#include "rooms/characters/CharacterManager.h"
#include "ui/TutorialHooks.h"
#include "ui/flow/FlowButtonManager.h"

void CharacterManager::UpdateCharacterList() { characters = FindComponents<Character>(); }

CharacterList CharacterManager::CharactersAtHome() {
    // During a match-3 game the answer is an empty list, so loops over it do nothing and the
    // cached list stays as it was.
    if (GameManager::Instance()->IsInMatch3()) return {};
    UpdateCharacterList();
    return characters;
}

void CharacterManager::RemoveCharacter(const Ref<Character>& character) {
    // With the actor cleared, the next UpdateBubblePosition closes the bubble instead of following
    // a removed character.
    if (currentActor == character) currentActor = nullptr;
    std::erase(characters, character);
}

Ref<Character> CharacterManager::GetCharacter(Characters kind) const {
    for (const Ref<Character>& character : characters) {
        if (character && character->CharacterType() == kind) return character;
    }
    return nullptr;
}

void CharacterManager::MakeOthers(void (Character::*react)(), const Ref<Character>& except) {
    // The loop runs over a returned copy, so a reaction that changes the member list does not
    // disturb it.
    for (const Ref<Character>& character : CharactersAtHome()) {
        if (character != except && !character->Sleeping()) std::invoke(react, *character);
    }
}

int CharacterManager::GetSleeperCount() const {
    return std::ranges::count_if(characters,
                                 [](const Ref<Character>& character) { return character && character->Sleeping(); });
}

void CharacterManager::InitSleep() {
    SleepCharacters(false);
    if (GetSleeperCount() > 0) Sound::Post(GameConstants::SonvardEvents::SnoozingSfx);
}

void CharacterManager::SleepCharacters(bool forceSleep) {
    const int minHours = GameManager::Instance()->MinSleepTimeInHours();
    for (const Ref<Character>& character : CharactersAtHome()) {
        // Part hours are dropped: with a minimum of 8, an absence of 7 hours 59 minutes counts as
        // 7 and the character stays awake.
        const int hoursAway = character->AwaySeconds() / TimeManager::TimeConstants::SecondsInHour;
        if (forceSleep || hoursAway >= minHours) character->GoToSleep();
    }
    if (GetSleeperCount() > 0) {
        FlowButtonManager::Instance()->InitLayout();
        TutorialHooks::Current().OnTrigger(TriggerHookType::CharacterAsleep);
    }
}

void CharacterManager::WakeOneCharacterUp() {
    for (const Ref<Character>& character : CharactersAtHome()) {
        if (!character->Sleeping()) continue;
        character->WakeUp();
        // One call wakes the first sleeper in list order and leaves the others asleep.
        break;
    }
    FlowButtonManager::Instance()->InitLayout();
}

void CharacterManager::SetAllCharactersToAwake() {
    // Refreshes the list directly, so unlike the loops over CharactersAtHome this also works
    // during a match-3 game.
    UpdateCharacterList();
    for (const Ref<Character>& character : characters) character->WakeWithoutReward();
    if (TutorialHooks::Current().CurrentTutorial() == TutorialId::WakeCharactersUp) {
        TutorialHooks::Current().ForceFinish(true);
    }
    RoomManager::Instance()->BellButton()->SetActive(false);
    FlowButtonManager::Instance()->InitLayout();
}

void CharacterManager::RingBellAnimation() {
    if (GameManager::Instance()->IsInMatch3()) return;
    UpdateCharacterList();
    // OdreysBell compares the character's state with this same name and hides the bell in any
    // other, so the two strings must change together.
    if (const Ref<Character> odrey = GetCharacter(Characters::Odrey)) odrey->PlayAnimation("RingBell");
}
