#pragma once

#include "economy/events/EventsManager.h"
#include "engine/animation/Animator.h"
#include "ui/popups/MessagePopup.h"

/// An event instance's keys and chests; after a won level it counts the new key up and opens the chest it reaches.
class EventKeyCollectionPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<EventKeyCollectionPopup>& type);

    void SetEventData(const ActiveEventState& eventState);
    /// Shows what a closed chest holds.
    void ChestPressed(int chestIndex);

private:
    Routine OpenChest(std::optional<EventKeyCollectionReward> chest, int keys);
    void ShowTotal(int keys);
    void SetButtonsEnabled(bool enabled);

    /// One for each chest slot.
    std::vector<Ref<LocalizationGlyphane>> _keyTexts;
    std::vector<Ref<SceneObject>> _checkmarks;
    /// May be shorter than the slots, or hold empty ones.
    std::vector<Ref<Animator>> _chestAnimators;
    Ref<LocalizationGlyphane> _keyTotalsText;
    std::vector<Ref<Button>> _buttonsToDisable;
    Ref<Animator> _rewardsAnimator;

    ActiveEventState eventState;
    std::string eventName;
};

/// Queued.
void ShowEventKeyCollectionPopup(const ActiveEventState& eventState);
