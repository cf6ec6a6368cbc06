#pragma once

#include <optional>

#include "rooms/characters/StoryMoment.h"

class PlaceableBuildingV2;

/// Something that the characters are to remark on, with a story or a single line.
struct CharacterEvent {
    explicit CharacterEvent(CharacterEventType type);

    /// The key of its cooldown and its priority.
    std::string GetEventStr() const;
    /// Smaller is more urgent.
    int GetPriority() const;
    /// The step of its story that is to be shown next; null without one.
    const StoryStep* NextStep() const { return currentStory ? currentStory->GetStoryStep(storyStep) : nullptr; }
    bool HasNextStep() const { return NextStep() != nullptr; }
    /// Seconds that its next bubble stays.
    int GetEventTime() const;
    /// Forgets all that ties it to one room, so that it is prepared anew in the next.
    void Detach();

    CharacterEventType type;
    std::optional<StoryMoment> currentStory;
    int storyStep = 0;
    Ref<Character> actor;
    /// The listener of a story's step.
    Ref<Character> actor2;
    Ref<PlaceableBuildingV2> furniture;
    /// Seconds to wait at the front of the queue.
    float delay;
    std::string line;
    /// Its story or line has been chosen.
    bool processed = false;
    /// The item that a hint is about.
    std::string itemPrefabId;
    /// Called when its last bubble has gone.
    Callback onDone;
};
