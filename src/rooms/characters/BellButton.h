#pragma once

#include "ui/flow/FlowButton.h"

class Button;

/// The side button that is there while somebody sleeps; each ring wakes one sleeper.
class BellButton : public FlowButton {
public:
    static void Describe(TypeBuilder<BellButton>& type);

    bool IsActivated() const override;
    void OnClick();
    void BellWake();

private:
    void OnWake() override;

    float bellWakeTime = 0.5f;
    Ref<Button> button;
};
