#pragma once

#include <set>

#include "engine/world/Component.h"

class PlaceableBuildingV2;

/// Marks where a character first stands in a room.
class CharacterSpawner : public Component {
public:
    static void Describe(TypeBuilder<CharacterSpawner>& type);
    /// Those of one character in the loaded scenes.
    static std::vector<Ref<CharacterSpawner>> FindAll(std::string_view prefabID);
    /// Brings in, as owned, the characters who are always there and those whose item ids are given.
    static void LoadCharacters(const std::set<std::string>& revealedCharacters);

    /// Empty when the room's layout has the character already. A zero position is the spawner's own.
    Ref<PlaceableBuildingV2> LoadCharacter(bool ownsCharacter, Vec3 position = Vec3(0));

    std::string prefabID;

private:
    /// The character is there without waiting for its room to be revealed.
    bool isAutomatic = true;
};
