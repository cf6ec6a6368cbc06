/*
 * Opens the doors scene on a click and decides once, at start, whether the badge shows.
 */
#include "rooms/doors/DoorsButton.h"

#include "config/SaveFileKeys.h"
#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "economy/adverts/VideoAdsManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "rooms/doors/DoorsOverlay.h"
#include "save/SaveManager.h"
#include "services/analytics/AnalyticManager.h"

REGISTER_TYPE(DoorsButton, Component);

void DoorsButton::Describe(TypeBuilder<DoorsButton>& type) {
    type.Field("badge", &DoorsButton::badge).Method("OnButtonClick", &DoorsButton::OnButtonClick);
}

void DoorsButton::OnStart() {
    // The badge is optional; without one, neither the save nor the teaser setting is read.
    if (!badge) return;
    const bool hasSeenTeaser = SaveManager::Instance()->GetBool(GameConstants::SaveFileKeys::HasSeenTeaserDoor);
    // Both are needed: with the teaser switched off, the badge stays hidden even if no teaser was
    // ever seen.
    badge->SetActive(DoorsOverlay::IsTeaserEnabled() && !hasSeenTeaser);
}

void DoorsButton::OnButtonClick() {
    Sound::Post(GameConstants::SonvardEvents::Button2Sfx);
    AnalyticManager::Instance()->LogEnterDoorRoom();
    // Requested before the load that it is to follow.
    VideoAdsManager::Instance()->ShowInterstitialAfterSceneLoad(AnalyticModuleBase::Location::Doors);
    GameManager::Instance()->LoadDoorsScene();
}
