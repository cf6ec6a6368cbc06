#pragma once

#include "core/singletons/SingletonBehaviour.h"

class Animator;
class Slider;
class StarMenuToaster;
class StarsController;

/// The gauge of the room's way to its next star, which fills and empties in step with flying beauty points.
class BeautyMeterController : public SingletonBehaviour<BeautyMeterController> {
public:
    static void Describe(TypeBuilder<BeautyMeterController>& type);
    /// False while the room has fewer stars than it once had.
    static bool IsRoomAtRecordMaxStar();

    /// While it is, the recalculation of the room's beauty waits for `BeautyMeterUnlocked`.
    bool IsBeautyMeterLocked() const { return lockCount > 0; }
    // Counted: the last `Unlock` raises `BeautyMeterUnlocked`. Others lock it through a `BeautyMeterLock`.
    void Lock() { ++lockCount; }
    void Unlock();

    void UpdateUI();
    /// Flies points from the source, or from the shop button if there is none, and holds the meter locked until
    /// they are in.
    void ShowBeautyRewardAnimation(int totalBeauty, const Ref<SceneObject>& source);
    void ShowBeautyLostAnimation(int lostBeauty) { ShowBeautyRewardAnimation(-lostBeauty, nullptr); }
    void BeautyRewardReachesMeter(float value);
    void StartGlowAnimator();

    void ShowProgressStarToaster();
    void ShowLostStarToaster();
    void OnClickInfo();
    void ShowCurrentToaster();

    Event<> BeautyMeterUnlocked;
    /// The points that are in the air.
    int beautyRewardCount = 0;

private:
    void OnStart() override;
    static void OnProgressToasterClick();
    static void OnLostToasterClick();
    Routine FlyPoints(int count, float value, Ref<SceneObject> source);
    void LaunchPoint(float value, const Ref<SceneObject>& source);

    Ref<StarsController> starsController;
    Ref<Slider> beautySlider;
    /// Optional.
    Ref<StarMenuToaster> toaster;
    Ref<Animator> beautyMeterCtrlAnimator;
    Ref<SceneObject> giftIcon;
    Ref<SceneObject> beautyPointRewardPrefab;
    /// The part of the screen in which the points fly.
    Ref<SceneObject> flightLayer;
    Ref<SceneObject> storeTarget;
    float beautyPerReward = 12;
    int minBeautyRewards = 1;
    int maxBeautyRewards = 20;

    int prevBeauty = 0;
    int lockCount = 0;
};
