/*
 * Declares the popup that presents a video's reward, with SetReward choosing among its pictures by
 * reward type.
 */
#pragma once

#include "economy/adverts/VideoAdsReward.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/popups/MessagePopup.h"

/// Shows what a watched video gave.
class WatchAdsRewardsPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<WatchAdsRewardsPopup>& type);

    void SetReward(const VideoAdsReward& reward);

private:
    void OnEnable() override;

    Ref<Label> rewardNumber;
    // A picture may be left unset, as SetReward tests each before use. A new picture also needs an
    // entry in Describe and in SetReward's table.
    Ref<Image> hardCurrencyImage;
    Ref<Image> softCurrencyImage;
    Ref<Image> livesImage;
    Ref<Image> powerupHammerImage;
    Ref<Image> powerupColorBombImage;
    Ref<Image> powerupDirectionalImage;
    Ref<Image> powerupBombImage;
    VideoAdsReward videoAdsReward;
};

/// Nothing calls it in this build.
void ShowWatchAdsRewardsPopup(const VideoAdsReward& reward);
