/*
 * Decides when the challenge's side button is present, what a click opens, and when its countdown
 * shows. The state of the event comes from EndOfContentManager; the button keeps just the time
 * since its last refresh.
 */
#include "economy/challenge/EndOfContentButton.h"

#include "economy/GameManager.h"
#include "economy/challenge/EndOfContentManager.h"
#include "economy/challenge/GrowlenModePopup.h"
#include "engine/Engine.h"

REGISTER_TYPE(EndOfContentButton, FlowButton);

void EndOfContentButton::Describe(TypeBuilder<EndOfContentButton>& type) {
    type.Field("_timerContainer", &EndOfContentButton::_timerContainer);
    type.Field("_timerText", &EndOfContentButton::_timerText);
    type.Method("OnClick", &EndOfContentButton::OnClick);
}

bool EndOfContentButton::IsActivated() const {
    if (autoActivate) return true;
    const int level = EndOfContentManager::EndOfContentLevel();
    if (!EndOfContentManager::IsEventOver()) {
        return GameManager::Instance()->HasCompletedAllNormalLevels() || level > 0;
    }
    // After the end, the button stays for a player who had started, until the finished notice has
    // been displayed.
    return level >= 1 && !EndOfContentManager::DisplayedEndOfContentFinished();
}

void EndOfContentButton::OnClick() {
    // The challenge opens only if there was no ended version to show.
    if (!EndOfContentManager::CheckShowEndOfContentFinished()) ShowGrowlenModePopup();
}

// Sets the countdown at once, without waiting for the first interval to pass.
void EndOfContentButton::OnStart() { RefreshTimer(); }

void EndOfContentButton::OnFrame() {
    _timeDelta += Time::Delta();
    if (_timeDelta < EndOfContentManager::timerRefreshSeconds) return;
    _timeDelta = 0;
    RefreshTimer();
}

void EndOfContentButton::RefreshTimer() {
    const bool isLow = EndOfContentManager::IsLowOnTime();
    if (_timerContainer) _timerContainer->SetActive(isLow);
    if (isLow && _timerText) _timerText->SetText(EndOfContentManager::GetTimeRemaining());
}
