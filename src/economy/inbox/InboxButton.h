#pragma once

#include "engine/widgets/Label.h"
#include "ui/flow/FlowButton.h"

/// The side button that opens the inbox, for when that is open to the player.
class InboxButton : public FlowButton {
public:
    static void Describe(TypeBuilder<InboxButton>& type);

    /// Also brings the count on the button up to date.
    bool IsActivated() const override;
    void OnClick();

private:
    Ref<Label> messageCountText;
};
