#pragma once

#include "engine/widgets/Label.h"
#include "ui/popups/MessagePopup.h"

/// The challenge's version has ended: the coins of the keys beyond the last opened chest.
class EndOfContentEndedPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<EndOfContentEndedPopup>& type);

    void SetRewardText(int coinReward);

private:
    Ref<Label> _rewardText;
};

/// Queued; `onClose`, where there is one, pays the coins, however the popup is closed.
void ShowEndOfContentEndedPopup(int coins, Callback onClose);
