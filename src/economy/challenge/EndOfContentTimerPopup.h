#pragma once

#include "ui/popups/MessagePopup.h"

/// Growlen's challenge closes soon: the time that is left, refreshed each second.
class EndOfContentTimerPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<EndOfContentTimerPopup>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void RefreshTimer();

    Ref<LocalizationGlyphane> _timerText;
    float _timeDelta = 0;
};

/// Queued; `onDisplayed` runs only once the warning is really on screen.
void ShowEndOfContentTimeWarningPopup(Callback onOk, Callback onDisplayed);
