#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "economy/adverts/VideoAdsReward.h"
#include "services/analytics/AnalyticModuleBase.h"

/// The game's one door to adverts: rewarded videos and interstitials. No advert network is bound in this build, so
/// none is ever available and none is shown.
class VideoAdsManager : public SingletonBehaviour<VideoAdsManager> {
public:
    using Location = AnalyticModuleBase::Location;

    /// The advert units of a rewarded video.
    struct AdsIds {
        Location location = Location::DecoVideoAd;
        std::string iosAdUnitId;
        std::string googleAdUnitId;
    };
    /// The advert units of an interstitial, on a phone and a tablet.
    struct InterstitialAdsIds {
        Location location = Location::WinScreen;
        std::string iosAdUnitIdPhone;
        std::string iosAdUnitIdTablet;
        std::string googleAdUnitIdPhone;
        std::string googleAdUnitIdTablet;
    };
    /// Where a binding to an advert network would attach: it says whether a unit is ready and plays it, calling back
    /// with whether the video was watched to its end.
    class AdvertNetwork {
    public:
        virtual ~AdvertNetwork() = default;
        virtual bool IsReady(const std::string& adUnitId) = 0;
        virtual void Show(const std::string& adUnitId, std::function<void(bool finished)> onClosed) = 0;
    };

    static void Describe(TypeBuilder<VideoAdsManager>& type);

    void Initialize() {}
    void InitializeDatas() {}
    bool IsAdsAvailable(Location location);
    bool IsInterstitialAvailable(Location location);
    /// `OnAdsCompleted` runs only for a video watched to its end.
    void ShowAds(Location location, Callback OnAdsCompleted);
    void ShowInterstitial(Location location);
    /// Asks for an interstitial once the next scene has loaded, as leaving a level or a room does.
    void ShowInterstitialAfterSceneLoad(Location location);
    void SetGuestIsPayer() {}
    std::string GetId(Location location) const;
    std::string GetInterstitialId(Location location) const;
    Location GetLocation(const std::string& /*adUnitId*/) const { return Location::DecoVideoAd; }
    std::optional<VideoAdsReward> RollReward() const { return std::nullopt; }
    void ClaimReward(RewardType /*type*/, int /*amount*/, bool /*isPlayingVFX*/) {}
    void IncreaseAdsCounter() {}
    void OnDecoSceneAdCompleted() {}
    void OnVideoDissapearEvent(const std::string& /*adUnitId*/) {}
    void OnRewardedVideoAdShouldRewardEvent(const std::string& /*adUnitId*/) {}
    void UpdateFlowButtonManager(const std::string& /*adUnitId*/) {}
    void LoadAdsIds();
    void LoadInterstitialAdsIds();

    /// What a rewarded video may give: nothing reads the table, so none.
    const std::vector<VideoAdsReward>& Rewards() const { return rewards; }
    /// None in this build. The units are those of `LoadAdsIds` and `LoadInterstitialAdsIds`.
    void SetAdvertNetwork(std::unique_ptr<AdvertNetwork> network) { advertNetwork = std::move(network); }

private:
    void OnNextSceneLoaded();

    std::vector<AdsIds> adsIds;
    std::vector<InterstitialAdsIds> interstitialIds;
    std::string iosAppId = "0";
    std::vector<VideoAdsReward> rewards;
    std::unique_ptr<AdvertNetwork> advertNetwork;
    std::optional<Location> pendingInterstitial;
};
