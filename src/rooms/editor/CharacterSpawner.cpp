/*
 * Brings characters into a room at the places marked for them. LoadCharacters goes through the
 * markers when a room is filled, while the editor finds those of one character with FindAll and
 * calls LoadCharacter itself. The room's layout is consulted first, so a character that it already
 * lists is not made again.
 */
#include "rooms/editor/CharacterSpawner.h"

#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "rooms/editor/BuildingPlacementV2.h"

REGISTER_TYPE(CharacterSpawner, Component);

void CharacterSpawner::Describe(TypeBuilder<CharacterSpawner>& type) {
    type.Field("prefabID", &CharacterSpawner::prefabID).Field("isAutomatic", &CharacterSpawner::isAutomatic);
}

std::vector<Ref<CharacterSpawner>> CharacterSpawner::FindAll(std::string_view prefabID) {
    std::vector<Ref<CharacterSpawner>> spawners = FindComponents<CharacterSpawner>();
    std::erase_if(spawners, [&](const Ref<CharacterSpawner>& spawner) { return spawner->prefabID != prefabID; });
    return spawners;
}

void CharacterSpawner::LoadCharacters(const std::set<std::string>& revealedCharacters) {
    for (const Ref<CharacterSpawner>& spawner : FindComponents<CharacterSpawner>()) {
        if (spawner->isAutomatic || revealedCharacters.contains(spawner->prefabID)) spawner->LoadCharacter(true);
    }
}

Ref<PlaceableBuildingV2> CharacterSpawner::LoadCharacter(bool ownsCharacter, Vec3 position) {
    GameManager& game = *GameManager::Instance();
    const auto& layout = game.CreatedBuildings().list;
    if (std::ranges::find(layout, prefabID, &BuildingEntryList::BuildingEntry::prefabID) != layout.end()) {
        return nullptr;
    }

    // The zero vector stands for "not given", so a character cannot be asked for at exactly the
    // world's origin.
    if (position == Vec3(0)) position = Object().Position();
    const Ref<PlaceableBuildingV2> character =
        BuildingPlacementV2::LoadBuilding(prefabID, position, Object().EulerAngles(), game.NextBuildingID());
    if (!character) return nullptr;

    // The place is corrected before the character joins the layout. Characters that cannot move
    // keep the marker's pose.
    if (character->CanMove()) BuildingPlacementV2::Instance()->FixCharacterPosition(*character);
    if (ownsCharacter) game.AddBuildable(*character);
    // An automatic marker has done its work once its character is there; others stay.
    if (isAutomatic) Object().Destroy();
    return character;
}
