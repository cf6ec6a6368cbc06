#pragma once

#include "economy/challenge/EndOfContentChest.h"
#include "engine/animation/Animator.h"
#include "ui/popups/MessagePopup.h"

struct EventKeyCollectionReward;

/// Growlen's challenge: the keys gathered, the chests they open, and the way into the next challenge level.
class GrowlenModePopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<GrowlenModePopup>& type);

    /// Shows what a closed chest holds.
    void ChestPressed(int chestIndex);
    void StartGrowlenLevel();
    void NotifyMe();

protected:
    void OnStart() override;

private:
    void SetNotificationsUI();
    void UpdateTotalKeys(int keys);
    Routine OpenChest(std::optional<EventKeyCollectionReward> chest, int keys);
    void SetButtonsEnabled(bool enabled);

    /// One for each chest slot.
    std::vector<Ref<LocalizationGlyphane>> _keyTexts;
    std::vector<Ref<EndOfContentChest>> _chests;
    Ref<SceneObject> _keyTotalsContainer;
    Ref<LocalizationGlyphane> _keyTotalsText;
    Ref<SceneObject> _moreContentContainer;
    Ref<LocalizationGlyphane> _moreContentText;
    std::vector<Ref<Button>> _buttonsToDisable;
    Ref<Animator> _rewardsAnimator;
};

void ShowGrowlenModePopup();
