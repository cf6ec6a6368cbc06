#pragma once

#include "engine/widgets/Label.h"
#include "ui/flow/FlowButton.h"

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
