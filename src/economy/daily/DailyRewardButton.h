#pragma once

#include "ui/flow/FlowButton.h"

/// The side button that brings back the day's plates while none has been picked.
class DailyRewardButton : public FlowButton {
public:
    static void Describe(TypeBuilder<DailyRewardButton>& type);

    bool IsActivated() const override;
    void OnClick();
};
