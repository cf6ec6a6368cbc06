#pragma once

#include "ui/flow/FlowButton.h"

/// The side button of the starter pack, which never shows in this build.
class StarterPackButton : public FlowButton {
public:
    static void Describe(TypeBuilder<StarterPackButton>& type);

    bool IsActivated() const override { return false; }
    void OnClick() {}
};
