/*
 * Fills and opens the star menu in one of two forms: progress towards the next star, or regaining
 * one. ShowStarMenuPopup creates the popup and calls Initialize, which picks the texts, hides what
 * the form doesn't need and reports the opening to the tutorial hooks; Close reports the closing.
 */
#include "rooms/stars/StarMenuPopup.h"

#include "economy/GameManager.h"
#include "rooms/stars/StarMission.h"
#include "services/platform/HapticFeedback.h"
#include "ui/TutorialHooks.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(StarMenuPopup, MessagePopup);

void StarMenuPopup::Describe(TypeBuilder<StarMenuPopup>& type) {
    type.Field("rewardGroup", &StarMenuPopup::rewardGroup);
    type.Field("spacing", &StarMenuPopup::spacing);
    type.Field("textReachStar", &StarMenuPopup::textReachStar);
    type.Field("textCoinPerLevel", &StarMenuPopup::textCoinPerLevel);
    type.Field("starRewardUIGroup", &StarMenuPopup::starRewardUIGroup);
    type.Method("OnCloseClick", &StarMenuPopup::OnCloseClick);
}

// Subtracts the present beauty from the amount needed for one star more; the room is passed
// counting from 1. With 500 needed and 420 reached, the result is 80. Outside the rooms, where the
// index is negative, it is a fixed 100.
int StarMenuPopup::GetBeautyToNext() {
    constexpr int outsideRooms = 100;
    const GameManager& game = *GameManager::Instance();
    const int room = game.CurrentRoomIndex();
    return room < 0 ? outsideRooms : game.GetBeautyToUnlockStarForRoom(room + 1, game.Stars() + 1) - game.Beauty();
}

void StarMenuPopup::Initialize(bool isProgressMenu) {
    const std::optional<StarUnlockRewards> nextStar = StarMission::NextInCurrentRoom();
    if (!isProgressMenu) {
        textReachStar->SetTextKey("MENU_STAR_MISSION_REGAIN_DESC", GetBeautyToNext());
    } else if (nextStar) {
        textReachStar->SetTextKey("MENU_STAR_MISSION_DESC", GetBeautyToNext());
    } else {
        textReachStar->SetTextKey("MENU_STAR_MISSION_DONE_DESC");
    }
    // Adds one to the star total to show what each level will pay once the next star is won.
    textCoinPerLevel->FormatText(StarMission::CoinsPerLevel(GameManager::Instance()->Rooms().totalStars + 1));
    if (nextStar) {
        starRewardUIGroup->SetRewards(*nextStar);
        titleText->SetTextKey(StarMission::TitleKey(*nextStar));
    }

    // Without a next star the title and rewards were not filled above, so they must stay hidden.
    titleText->Object().SetActive(isProgressMenu && nextStar);
    rewardGroup->SetActive(isProgressMenu && nextStar);
    textCoinPerLevel->Object().SetActive(isProgressMenu);
    spacing->SetActive(!isProgressMenu);
    TutorialHooks::Current().OnTrigger(TriggerHookType::OpenMenu, {"StarMenu"});
    HapticFeedback::Instance()->Trigger(HapticFeedback::FeedbackType::ImpactLight);
}

void StarMenuPopup::Close() {
    MessagePopup::Close();
    TutorialHooks::Current().OnTrigger(TriggerHookType::CloseMenu, {"StarMenu"});
}

void ShowStarMenuPopup(bool isProgressMenu) {
    const PopupRecipe recipe{.templateName = "StarMenuPopup", .pageView = GameManager::Location::StarMenu};
    // If no popup is created, nothing is initialized and no opening is reported.
    if (const auto popup = QuillaryPopupManager::Instance()->Create<StarMenuPopup>(recipe)) {
        popup->Initialize(isProgressMenu);
    }
}
