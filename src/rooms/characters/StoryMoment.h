#pragma once

#include <array>

#include "rooms/characters/Character.h"

/// One bubble of a story: the first character speaks and the second listens.
struct StoryStep {
    Character::Characters character1 = Character::Characters::Unknown;
    Character::Characters character2 = Character::Characters::Unknown;
    Character::Anims anim1 = Character::Anims::Idle;
    Character::Anims anim2 = Character::Anims::Idle;
    /// Seconds on screen.
    int time = 0;
    std::string text;
};

/// A short dialogue between two characters.
struct StoryMoment {
    /// Null past the last.
    const StoryStep* GetStoryStep(int step) const {
        return step < std::ssize(storyStepList) ? &storyStepList[step] : nullptr;
    }

    /// The lower kind first.
    std::array<Character::Characters, 2> characterList{};
    std::vector<StoryStep> storyStepList;
    /// 0 for a story that any room may hear.
    int roomNumber = 0;
};
