/*
 * Shared steps for uncovering a room. PlaceRoomCharacter looks up the character set for the last
 * castle scene and has each matching spawner load it, and a caller can pass a returned building to
 * QueueOpeningStory to start its event. The functions keep no state of their own.
 */
#include "rooms/reveal/RoomReveal.h"

#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "engine/audio/Sound.h"
#include "rooms/characters/CharacterManager.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/CharacterSpawner.h"

void RoomReveal::SoundWiping(SceneObject& cover) {
    using GameConstants::SonvardEvents::DustingSfx;
    if (!Sound::IsPlaying(DustingSfx, cover)) Sound::Post(DustingSfx, cover);
}

std::vector<Ref<PlaceableBuildingV2>> RoomReveal::PlaceRoomCharacter() {
    const GameManager& game = *GameManager::Instance();
    const auto entry = game.SceneCharacters().find(game.LastCastleScene());
    // A scene with no entry gives an empty list, so a caller that loops over the result simply
    // does nothing.
    if (entry == game.SceneCharacters().end()) return {};

    std::vector<Ref<PlaceableBuildingV2>> newcomers;
    for (const Ref<CharacterSpawner>& spawner : CharacterSpawner::FindAll(entry->second.prefabID)) {
        const Ref<PlaceableBuildingV2> newcomer = spawner->LoadCharacter(true);
        if (!newcomer) continue;
        BuildingPlacementV2::Instance()->PlaceCharacter(*newcomer);
        newcomers.push_back(newcomer);
    }
    return newcomers;
}

void RoomReveal::QueueOpeningStory(const PlaceableBuildingV2& newcomer, Callback onDone) {
    CharacterManager& characters = *CharacterManager::Instance();
    // The list is refreshed first, so that the event is added when the newcomer has already been
    // taken into account.
    characters.UpdateCharacterList();
    characters.AddEvent(CharacterEventType::STAR_START_ROOM, newcomer.GetComponent<Character>()->CharacterType(),
                        std::move(onDone));
}
