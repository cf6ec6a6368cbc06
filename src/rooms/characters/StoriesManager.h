#pragma once

#include <optional>
#include <tuple>

#include "rooms/characters/CharacterEvent.h"

/// Knows the stories, which it finds by their text keys, and how soon each kind of event may come again.
class StoriesManager {
public:
    static bool IsCharacterAvailable(const CharacterList& characters, Character::Characters kind);

    /// Looks for the stories again, and reads the saved cooldowns.
    void Reload();
    /// Any one that fits the event, the room and the characters who are awake.
    std::optional<StoryMoment> GetStory(const CharacterList& characters, const CharacterEvent& event) const;

    bool InCooldown(const CharacterEvent& event) const;
    /// Starts the event's cooldown.
    void ResetCooldown(const CharacterEvent& event);
    /// Counts a level as started.
    void UpdateCooldown();
    void ClearCooldown();
    void SaveCooldown() const;

private:
    /// What the stories found last were found in: the tables, the texts, and the number of rooms.
    using Sources = std::tuple<std::optional<int>, int, int>;

    void LoadCooldown();

    std::optional<Sources> storiesFoundIn;
    std::map<CharacterEventType, std::vector<StoryMoment>> storyMoments;
    /// By key: the game time at which it started, or the levels started since.
    std::map<std::string, std::int64_t> savedCooldown;
};
