#pragma once

#include "ui/flow/FlowButton.h"

/// The side button that offers a video for a reward; with no advert available, it shows only when set to.
class VideoAdsButton : public FlowButton {
public:
    static void Describe(TypeBuilder<VideoAdsButton>& type);

    bool IsActivated() const override { return autoActivate; }
    void OnClick();
};
