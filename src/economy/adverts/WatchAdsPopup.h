#pragma once

#include "ui/popups/MessagePopup.h"

/// Offers a video for a reward in the room. No video is shown in this build: its OK only closes it.
class WatchAdsPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<WatchAdsPopup>& type);

private:
    void OnEnable() override;
};

void ShowWatchAdsPopup();
