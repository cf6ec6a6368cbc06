/*
 * Fills the panel over a door from the door's state and the player's progress. UpdateUI is the way
 * in: it hides the parts that depend on progress, then shows a teaser, the stars needed to unlock,
 * or the room's name, stars and slider. PlaceOver moves the panel and fades its sign at the sides
 * of the screen. A tap on the reward bubble swaps the bubble for a card; AllowDismissal later sets
 * canDismissStarRewardPopup, and from then on OnFrame closes the card at a touch.
 */
#include "rooms/doors/DoorsUIController.h"

#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "economy/notifications/NotificationsManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/input/Input.h"
#include "engine/widgets/CanvasGroup.h"
#include "localisation/Localization.h"
#include "ui/UICamera.h"

REGISTER_TYPE(DoorsUIController, Component);

namespace {

namespace Sounds = GameConstants::SonvardEvents;

/// Long enough that the tap which opens the card does not close it too.
constexpr float leastCardSeconds = 0.3f;
// Passed to the unlock text as its second argument, after the number of stars.
constexpr char starPicture[] = " <sprite index=0> ";

}  // namespace

void DoorsUIController::Describe(TypeBuilder<DoorsUIController>& type) {
    type.Field("starsController", &DoorsUIController::starsController)
        .Field("beautySlider", &DoorsUIController::beautySlider)
        .Field("beautySliderContainer", &DoorsUIController::beautySliderContainer)
        .Field("roomNameText", &DoorsUIController::roomNameText)
        .Field("nextStarRewardPopup", &DoorsUIController::nextStarRewardPopup)
        .Field("nextStarRewardButton", &DoorsUIController::nextStarRewardButton)
        .Field("nextStarRewardPosition", &DoorsUIController::nextStarRewardPosition)
        .Field("nextStarRewardButtonPositions", &DoorsUIController::nextStarRewardButtonPositions)
        .Field("uiPositioner", &DoorsUIController::uiPositioner)
        .Field("sign", &DoorsUIController::sign)
        .Field("edgeFade", &DoorsUIController::edgeFade)
        .Field("comingSoonContainer", &DoorsUIController::comingSoonContainer)
        .Field("comingSoonNotificationsContainer", &DoorsUIController::comingSoonNotificationsContainer)
        .Field("underAgeText", &DoorsUIController::underAgeText)
        .Field("notifyButton", &DoorsUIController::notifyButton)
        .Method("OnClickNotificationButton", &DoorsUIController::OnClickNotificationButton)
        .Method("OnClickNextStarBubble", &DoorsUIController::OnClickNextStarBubble);
}

void DoorsUIController::UpdateUI(const std::string& scene, int roomIndex, Door::DoorState state) {
    using enum Door::DoorState;
    // These three start hidden whatever the state, because ShowNextStar only ever turns them on. A
    // panel that is reused for another door, or a room that has just earned its last star, would
    // otherwise keep the old reward.
    nextStarRewardPopup->Object().SetActive(false);
    nextStarRewardButton->SetActive(false);
    beautySliderContainer->SetActive(false);
    comingSoonContainer->SetActive(state == Teaser);
    roomNameText->Object().SetActive(state != Teaser);
    starsController->Object().SetActive(state == Unlocked);

    // Door indices start at 0, but GameManager counts rooms from 1.
    const int roomNumber = roomIndex + 1;
    if (state == Teaser) {
        UpdateNotificationsUI();
    } else if (state == Locked) {
        const int starsNeeded = GameManager::Instance()->GetStarsToUnlockRoom(roomNumber);
        roomNameText->SetText(Localization::Format("MENU_CASTLEROOMS_UNLOCKS", starsNeeded, starPicture));
    } else {
        // Takes any state that is neither Teaser nor Locked, while the stars themselves need
        // exactly Unlocked.
        ShowProgress(scene, roomNumber);
    }
}

void DoorsUIController::ShowProgress(const std::string& scene, int roomNumber) {
    const RoomData room = GameManager::Instance()->Rooms().roomsData[scene];
    // A room with all its stars has no next one. The check also keeps `stars` a valid index into
    // nextStarRewardButtonPositions.
    if (room.roomStars < StarsController::NUM_STAR_OBJECTS) ShowNextStar(roomNumber, room.roomStars, room.roomBeauty);
    starsController->ShowStars(room.roomStars);
    roomNameText->SetText(Localization::GetString(scene + "_NAME"));
}

void DoorsUIController::ShowNextStar(int roomNumber, int stars, int beauty) {
    const GameManager& player = *GameManager::Instance();
    // The slider covers just the stretch between two stars. If star 1 needs 100 beauty and star 2
    // needs 250, a room with one star and 160 beauty gets a maximum of 150 and a value of 60.
    // Before the first star the stretch begins at 0.
    const int reached = stars == 0 ? 0 : player.GetBeautyToUnlockStarForRoom(roomNumber, stars);
    const int next = player.GetBeautyToUnlockStarForRoom(roomNumber, stars + 1);
    beautySliderContainer->SetActive(true);
    beautySlider->SetMaxValue(static_cast<float>(next - reached));
    beautySlider->SetValue(static_cast<float>(beauty - reached));

    nextStarRewardPopup->SetRewards(player.GetStarUnlockRewards(roomNumber, stars + 1));
    nextStarRewardButton->SetActive(true);
    nextStarRewardPosition->SetParent(nextStarRewardButtonPositions[stars], Keep::LocalPose);
}

void DoorsUIController::UpdateNotificationsUI() {
    const bool isUnderAge = GameManager::IsUnder13();
    // Players under 13 never take this way out, whatever their notification setting; they go on to
    // the age text.
    if (!isUnderAge && NotificationsManager::IsAcceptingNotification()) {
        comingSoonNotificationsContainer->SetActive(false);
        return;
    }
    // Exactly one of the two is shown: the text to players under age, the button to the others.
    underAgeText->SetActive(isUnderAge);
    notifyButton->Object().SetActive(!isUnderAge);
}

void DoorsUIController::PlaceOver(Vec3 worldPoint) {
    uiPositioner->Object().SetPosition(UICamera::TranslateWorldToUICameraPoint(*uiPositioner, worldPoint));
    // Both are optional; a panel without them is moved but never fades.
    if (!sign || !edgeFade) return;
    // A sign that the screen's edge cuts shows no half words: it has gone by the time half of it is off the screen.
    constexpr float wholeFrom = 0.9f, goneAt = 0.5f;
    const Rect area = sign->ScreenRect();
    // Only the left and right edges count. The result is negative for a sign that is wholly past
    // one of them, which the clamp below turns into an alpha of 0.
    const float shown = std::min(area.Max().x, Screen::Size().x) - std::max(area.x, 0.0f);
    // A sign without width counts as whole, which also avoids a division by zero.
    const float share = area.width > 0 ? shown / area.width : 1;
    // A sign 200 wide with its left edge at -60 shows 140, a share of 0.7, and so gets an alpha of
    // (0.7 - 0.5) / 0.4 = 0.5.
    edgeFade->alpha = Clamp01((share - goneAt) / (wholeFrom - goneAt));
}

void DoorsUIController::OnClickNotificationButton() {
    // The player may answer after the panel has gone, so the callback tests its reference before
    // using it.
    const auto refresh = [panel = Ref(this)] {
        if (panel) panel->UpdateNotificationsUI();
    };
    NotificationsManager::Instance()->ShowPromptNotificationPopup(
        "MENU_ENABLE_NOTIFICATIONS_TITLE", "MENU_ENABLE_NOTIFICATIONS_TEASERDOOR_BODY",
        "MENU_ENABLE_NOTIFICATIONS_TEASERDOOR_OK_BTN", "MENU_ENABLE_NOTIFICATIONS_TEASERDOOR_CANCEL_BTN", "TeaserDoor",
        refresh, /*canOverwritePermission=*/true);
}

void DoorsUIController::OnClickNextStarBubble() {
    ShowStarRewardPopup(true);
    Sound::Post(Sounds::ButtonSfx);
    Sound::Post(Sounds::PanelInSfx);
    StartRoutine(AllowDismissal());
}

Routine DoorsUIController::AllowDismissal() {
    co_await Seconds{leastCardSeconds};
    canDismissStarRewardPopup = true;
}

void DoorsUIController::OnFrame() {
    // Asks whether anything is pressed at all, not what is under the finger, so a touch anywhere
    // closes the card.
    const bool isTouched = Input::TouchCount() > 0 || Input::PointerHeld();
    if (!canDismissStarRewardPopup || !isTouched) return;
    Sound::Post(Sounds::PanelOutSfx);
    ShowStarRewardPopup(false);
    // Without this the next card could be closed at once, before its own wait is over.
    canDismissStarRewardPopup = false;
}

void DoorsUIController::ShowStarRewardPopup(bool isShown) {
    nextStarRewardPopup->Object().SetActive(isShown);
    nextStarRewardButton->SetActive(!isShown);
}
