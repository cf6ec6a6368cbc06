#pragma once

#include "engine/widgets/Label.h"
#include "ui/flow/FlowButton.h"
#include "ui/popups/MessagePopup.h"

/// The side button into Growlen's challenge, with a countdown in its last hours.
class EndOfContentButton : public FlowButton {
public:
    static void Describe(TypeBuilder<EndOfContentButton>& type);

    bool IsActivated() const override;
    /// Pays out an ended version, or opens the challenge.
    void OnClick();

private:
    void OnStart() override;
    void OnFrame() override;
    void RefreshTimer();

    Ref<SceneObject> _timerContainer;
    Ref<Label> _timerText;
    /// Seconds since the timer was last refreshed.
    float _timeDelta = 0;
};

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

/// A stay-tuned message once everything is played, which may ask leave to send word of new puzzles.
class EndOfContentPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<EndOfContentPopup>& type);

    void SetTexts();
    void NotifyMe();
    /// Closes without the cancel action.
    void OnBackPressed() override;
    void Close() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<LocalizationGlyphane> subTitleText;
    bool isClosed = false;
};
