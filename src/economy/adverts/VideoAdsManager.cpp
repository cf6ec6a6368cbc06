/*
 * Maps a game location to an advert unit and passes that unit to the installed network. The two
 * load methods fill the tables that the lookups search, so they must run before a location can
 * resolve to its unit. Without a network, availability is false and the show calls do nothing. An
 * interstitial can also be held back until the next scene has loaded.
 */
#include "economy/adverts/VideoAdsManager.h"

#include "engine/Engine.h"
#include "scenes/GameContext.h"

REGISTER_TYPE(VideoAdsManager, Component);

namespace {

// The network's units: the publisher's account, the kind, the product and platform, and the placement.
constexpr char unitPrefix[] = "adunit://quillary-publisher";

std::string Unit(std::string_view kind, std::string_view platform, std::string_view placement) {
    // Kind comes first and placement last: a rewarded `daily_video` on Android ends in
    // `android/daily_video`.
    return fmt::format("{}/{}/quillary-{}/{}", unitPrefix, kind, platform, placement);
}

}  // namespace

void VideoAdsManager::Describe(TypeBuilder<VideoAdsManager>& type) {
    type.Field("iosAppId", &VideoAdsManager::iosAppId);
}

bool VideoAdsManager::IsAdsAvailable(Location location) {
    return advertNetwork && advertNetwork->IsReady(GetId(location));
}

bool VideoAdsManager::IsInterstitialAvailable(Location location) {
    return advertNetwork && advertNetwork->IsReady(GetInterstitialId(location));
}

void VideoAdsManager::ShowAds(Location location, Callback OnAdsCompleted) {
    if (!IsAdsAvailable(location)) return;
    // The callback may be empty, and a video closed early drops it without a call.
    advertNetwork->Show(GetId(location), [completed = std::move(OnAdsCompleted)](bool finished) {
        if (finished && completed) completed();
    });
}

void VideoAdsManager::ShowInterstitial(Location location) {
    if (IsInterstitialAvailable(location)) advertNetwork->Show(GetInterstitialId(location), {});
}

void VideoAdsManager::ShowInterstitialAfterSceneLoad(Location location) {
    Event<>& loaded = GameContext::Instance()->SceneLoadedEvent;
    // Subscribes only for the first request; a second before the scene loads just replaces the
    // location, so one interstitial is asked for.
    if (!pendingInterstitial) loaded.Subscribe(this, &VideoAdsManager::OnNextSceneLoaded);
    pendingInterstitial = location;
}

void VideoAdsManager::OnNextSceneLoaded() {
    GameContext::Instance()->SceneLoadedEvent.Unsubscribe(this, &VideoAdsManager::OnNextSceneLoaded);
    // Cleared before showing, so that a later request finds nothing pending and subscribes again.
    if (const std::optional<Location> location = std::exchange(pendingInterstitial, std::nullopt)) {
        ShowInterstitial(*location);
    }
}

std::string VideoAdsManager::GetId(Location location) const {
    for (const AdsIds& ids : adsIds) {
        if (ids.location == location) return ids.googleAdUnitId;
    }
    // A location with no entry gives an empty id, which the availability checks still hand to the
    // network.
    return {};
}

std::string VideoAdsManager::GetInterstitialId(Location location) const {
    for (const InterstitialAdsIds& ids : interstitialIds) {
        if (ids.location == location) return ids.googleAdUnitIdPhone;
    }
    return {};
}

void VideoAdsManager::LoadAdsIds() {
    // Emptied first so that loading again does not duplicate entries.
    adsIds.clear();
    for (const auto& [location, placement] :
         {std::pair{Location::DecoVideoAd, "room_video"}, std::pair{Location::DailyReward, "daily_video"}}) {
        adsIds.push_back({location, Unit("rewarded", "ios", placement), Unit("rewarded", "android", placement)});
    }
}

void VideoAdsManager::LoadInterstitialAdsIds() {
    interstitialIds.clear();
    for (const auto& [location, placement] :
         {std::pair{Location::WinScreen, "victory"}, std::pair{Location::Doors, "doors"}}) {
        const std::string ios = Unit("interstitial", "ios", placement);
        const std::string android = Unit("interstitial", "android", placement);
        // Phone and tablet share one unit on each platform; the order follows the struct's fields.
        interstitialIds.push_back({location, ios, ios, android, android});
    }
}
