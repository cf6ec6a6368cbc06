#pragma once

#include "economy/rewards/RewardUIGroup.h"
#include "ui/popups/MessagePopup.h"

/// What a new version brings, with its gift.
class ChangelogPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<ChangelogPopup>& type);

    void SetContent(int changelogVersion, int softCurrency, int hardCurrency);

private:
    /// Coins first, then crystals.
    Ref<RewardUIGroup> rewards;
};

/// Queued. `onOk` claims the gift; closing it otherwise leaves the gift due.
void ShowChangelogPopup(int changelogVersion, int softCurrency, int hardCurrency, Callback onOk);
