/*
 * Opens the advert popup on a click; `Describe` registers the handler under its name.
 */
#include "economy/adverts/VideoAdsButton.h"

#include "economy/adverts/WatchAdsPopup.h"
#include "engine/Engine.h"

REGISTER_TYPE(VideoAdsButton, FlowButton);

void VideoAdsButton::Describe(TypeBuilder<VideoAdsButton>& type) { type.Method("OnClick", &VideoAdsButton::OnClick); }

void VideoAdsButton::OnClick() { ShowWatchAdsPopup(); }
