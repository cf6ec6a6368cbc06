/*
 * Shows the room's beauty as progress from its current star to the next, and animates changes as
 * points that fly between items, meter and store. A reward takes a lock, launches its points one
 * by one, and releases the lock when no point is left in the air. Gains move the gauge as each
 * point lands, losses as each point leaves. `UpdateUI` sets the gauge from the game's own figures,
 * and toasters point the player to the star menu.
 */
#include "rooms/beauty/BeautyMeterController.h"

#include "economy/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/Slider.h"
#include "rooms/beauty/BeautyPointRewardController.h"
#include "rooms/beauty/StarMenuToaster.h"
#include "rooms/editor/FurnitureEditorGizmoV2.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "rooms/stars/StarMenuPopup.h"
#include "rooms/stars/StarMission.h"
#include "rooms/stars/StarsController.h"
#include "scenes/GameContext.h"
#include "services/platform/QualitySetter.h"
#include "ui/UICamera.h"

REGISTER_TYPE(BeautyMeterController, Component);

namespace {

constexpr float secondsBetweenPoints = 0.1f;
constexpr int rangeOutsideRooms = 100;

/// The stretch of beauty between the star that the room has and the next.
struct StarSpan {
    int start = 0;
    int length = rangeOutsideRooms;

    // Integer division rounds the half down: start 40 and length 25 give 52.
    int HalfWay() const { return start + length / 2; }
};

StarSpan CurrentStarSpan(const GameManager& game) {
    const int roomNumber = game.CurrentRoomIndex() + 1;
    // An index of -1 gives room number 0, which means outside the rooms and takes the default
    // span.
    if (roomNumber == 0) return {};
    const int start = game.Stars() == 0 ? 0 : game.GetBeautyToUnlockStarForRoom(roomNumber, game.Stars());
    // The thresholds are totals, so the length is their difference. If star 1 needs 100 and star 2
    // needs 250, a room with one star spans 150 from 100.
    return {start, game.GetBeautyToUnlockStarForRoom(roomNumber, game.Stars() + 1) - start};
}

Vec3 LaunchSiteOf(const SceneObject& item) {
    const Ref<PlaceableBuildingV2> building = item.GetComponent<PlaceableBuildingV2>();
    const bool isHanging = building && building->buildingType == BuildingType::CeilingItem;
    // A ceiling item's points start one item height below its position.
    return isHanging ? item.Position() + Axis::down * building->Size().y : item.Position();
}

}  // namespace

void BeautyMeterController::Describe(TypeBuilder<BeautyMeterController>& type) {
    type.Field("starsController", &BeautyMeterController::starsController);
    type.Field("beautySlider", &BeautyMeterController::beautySlider);
    type.Field("toaster", &BeautyMeterController::toaster);
    type.Field("beautyMeterCtrlAnimator", &BeautyMeterController::beautyMeterCtrlAnimator);
    type.Field("giftIcon", &BeautyMeterController::giftIcon);
    type.Field("beautyPointRewardPrefab", &BeautyMeterController::beautyPointRewardPrefab);
    type.Field("flightLayer", &BeautyMeterController::flightLayer);
    type.Field("storeTarget", &BeautyMeterController::storeTarget);
    type.Field("beautyPerReward", &BeautyMeterController::beautyPerReward);
    type.Field("minBeautyRewards", &BeautyMeterController::minBeautyRewards);
    type.Field("maxBeautyRewards", &BeautyMeterController::maxBeautyRewards);
    type.Method("OnClickInfo", &BeautyMeterController::OnClickInfo);
}

bool BeautyMeterController::IsRoomAtRecordMaxStar() {
    const Ref<GameManager> game = GameManager::Instance();
    const auto record = game->MaxNumberStarPerRoom().find(game->CurrentRoomIndex());
    // A room without a record counts as being at its record.
    return record == game->MaxNumberStarPerRoom().end() || game->Stars() >= record->second;
}

void BeautyMeterController::UpdateUI() {
    const GameManager& game = *GameManager::Instance();
    const int beauty = game.Beauty();
    const bool isFull = game.Stars() >= StarsController::NUM_STAR_OBJECTS;
    const StarSpan span = CurrentStarSpan(game);

    // True just for the update that crosses the middle. For a span from 100 to 250 the middle is
    // 175: going from 170 to 180 crosses it, and the next update starts from 180 and does not.
    const bool hasPassedHalfWay = prevBeauty <= span.HalfWay() && span.HalfWay() < beauty;
    if (!isFull && hasPassedHalfWay && IsRoomAtRecordMaxStar()) ShowProgressStarToaster();

    // With all stars earned there is no next span to show, so the gauge is simply set to 1 of 1.
    beautySlider->SetMaxValue(isFull ? 1.0f : static_cast<float>(span.length));
    beautySlider->SetValue(isFull ? 1.0f : static_cast<float>(beauty - span.start));
    giftIcon->SetActive(!isFull);
    prevBeauty = beauty;
    starsController->ShowStars(game.Stars());
}

void BeautyMeterController::ShowBeautyRewardAnimation(int totalBeauty, const Ref<SceneObject>& source) {
    using namespace GameConstants::SonvardEvents;
    Sound::Post(totalBeauty > 0 ? BeautyBarUp : BeautyBarDown);

    const auto total = static_cast<float>(totalBeauty);
    // With the default fields, 60 beauty flies as 5 points of 12, 5 beauty still gets one point,
    // and 500 is capped at 20 points of 25. The size is taken without its sign, so a loss of 30
    // makes 2 points of -15.
    const int wanted = Clamp(TruncateToInt(std::abs(total) / beautyPerReward), minBeautyRewards, maxBeautyRewards);
    const int count = QualitySetter::Instance()->QualityLevel() == 0 ? 1 : wanted;
    // Locked for as long as the points fly. A flight that ends with its room unlocks nothing.
    Lock();
    // The total is divided by the final count, so the points add up to it even when the lowest
    // quality level sends a single one.
    StartRoutine(FlyPoints(count, total / static_cast<float>(count), source));
}

void BeautyMeterController::BeautyRewardReachesMeter(float value) {
    // Points of a loss arrive with value 0, as their share was already taken from the gauge at
    // launch.
    if (value == 0) return;
    StartGlowAnimator();
    beautySlider->SetValue(beautySlider->Value() + value);

    const Ref<GameManager> game = GameManager::Instance();
    if (beautySlider->Value() < beautySlider->MaxValue() || game->Stars() >= StarsController::NUM_STAR_OBJECTS) return;
    // The star is counted as the gauge fills, and the points still in the air fill the next star's span: the
    // waiting recalculation runs now, and a new one waits for the rest of the flight.
    BeautyMeterUnlocked.Raise();
    game->CalculateCurrentRoomBeauty();
    // The slider counts from the start of the span, so zero is where the next star begins.
    beautySlider->SetValue(0);
}

void BeautyMeterController::StartGlowAnimator() { beautyMeterCtrlAnimator->SetTrigger("StartGlow"); }

void BeautyMeterController::ShowProgressStarToaster() {
    const std::optional<StarUnlockRewards> nextStar = StarMission::NextInCurrentRoom();
    if (toaster && nextStar) toaster->Show(StarMission::TitleKey(*nextStar), OnProgressToasterClick);
}

void BeautyMeterController::ShowLostStarToaster() {
    if (toaster) toaster->Show("MENU_STAR_TOASTER_REGAIN", OnLostToasterClick);
}

void BeautyMeterController::OnClickInfo() {
    ShowStarMenuPopup(IsRoomAtRecordMaxStar());
    if (toaster) toaster->Hide();
}

void BeautyMeterController::OnStart() {
    GameContext::Instance()->SceneFocusEvent.Subscribe(this, &BeautyMeterController::ShowCurrentToaster);
    FurnitureEditorGizmoV2::OnBeautyMoved.Subscribe(this, &BeautyMeterController::ShowBeautyRewardAnimation);
}

void BeautyMeterController::ShowCurrentToaster() {
    // Unsubscribing here makes the toaster appear on the first focus of the scene and not on later
    // ones.
    GameContext::Instance()->SceneFocusEvent.Unsubscribe(this, &BeautyMeterController::ShowCurrentToaster);
    if (IsRoomAtRecordMaxStar()) {
        ShowProgressStarToaster();
    } else {
        ShowLostStarToaster();
    }
}

void BeautyMeterController::OnProgressToasterClick() { ShowStarMenuPopup(/*isProgressMenu=*/true); }

void BeautyMeterController::OnLostToasterClick() { ShowStarMenuPopup(/*isProgressMenu=*/false); }

Routine BeautyMeterController::FlyPoints(int count, float value, Ref<SceneObject> source) {
    for (int point = 0; point < count; ++point) {
        LaunchPoint(value, source);
        co_await Seconds{secondsBetweenPoints};
    }
    while (beautyRewardCount > 0) co_await NextFrame{};
    Unlock();
}

void BeautyMeterController::Unlock() {
    // With two flights under way the count goes from 2 to 1 silently, and the event is raised on
    // reaching 0.
    if (--lockCount == 0) BeautyMeterUnlocked.Raise();
}

void BeautyMeterController::LaunchPoint(float value, const Ref<SceneObject>& source) {
    const auto point = Instantiate(beautyPointRewardPrefab, flightLayer)->GetComponent<BeautyPointRewardController>();
    if (value <= 0) {
        // A loss flies from the meter to the store. Its flight carries 0, and the next line lowers
        // the gauge right away, so arrival does not subtract it a second time.
        point->SetFlight(Object().Position(), storeTarget->Position(), 0);
        BeautyRewardReachesMeter(value);
        return;
    }
    // An item stands in the world and the point flies on the canvas, hence the conversion; the
    // store target is used as it is.
    const Vec3 start = source ? UICamera::TranslateWorldToUICameraPoint(point->RewardObject(), LaunchSiteOf(*source))
                              : storeTarget->Position();
    point->SetFlight(start, Object().Position(), value);
}
