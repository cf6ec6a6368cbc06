/*
 * Shows the current calendar and claims its rewards on closing. OnWake builds one item per reward,
 * and the items then follow the manager's progress by themselves through ActionCompleted. The
 * popup listens to the same event for its title and button text. Progress and claims live in the
 * manager, so the popup holds no state of its own beyond its widgets.
 */
#include "economy/calendar/CalendarRewardsPopup.h"

#include "content/QuillaryAssetBundleManager.h"
#include "economy/calendar/CalendarRewardItem.h"
#include "engine/Engine.h"
#include "localisation/Localization.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(CalendarRewardsPopup, MessagePopup);

void CalendarRewardsPopup::Describe(TypeBuilder<CalendarRewardsPopup>& type) {
    type.Field("_rewardsContainer", &CalendarRewardsPopup::_rewardsContainer);
    type.Field("OkButtonText", &CalendarRewardsPopup::OkButtonText);
    type.Field("_comingSoonText", &CalendarRewardsPopup::_comingSoonText);
    type.Method("CheatButton", &CalendarRewardsPopup::CheatButton);
}

void CalendarRewardsPopup::OnWake() {
    const Ref<CalendarRewardsManager> manager = CalendarRewardsManager::Instance();
    manager->ActionCompleted.Subscribe(this, &CalendarRewardsPopup::ActionCompleted);
    // Called here as well as from the event, because the step may have been taken before the popup
    // woke.
    UpdateRewardCompletion();
    const std::optional<CalendarModel>& calendar = manager->CurrentCalendar();
    // With no calendar left, the popup shows the coming soon text and builds no items.
    if (!calendar) {
        if (messageText) messageText->Object().SetActive(false);
        if (_comingSoonText) _comingSoonText->SetActive(true);
        return;
    }
    if (_comingSoonText) _comingSoonText->SetActive(false);
    const auto itemTemplate = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("CalendarRewardItem");
    if (!itemTemplate || !_rewardsContainer) return;
    for (const CalendarRewardModel& reward : calendar->calendarRewards) {
        const Ref<SceneObject> object = Instantiate(itemTemplate, *_rewardsContainer);
        object->SetLocalScale(Vec3(1));
        // SetReward draws the item at once, so it shows the right state without waiting for an
        // event.
        if (const Ref<CalendarRewardItem> item = object->GetComponent<CalendarRewardItem>()) item->SetReward(reward);
    }
}

void CalendarRewardsPopup::OnDestroy() {
    // Keeps teardown from asking for a manager that is already gone.
    if (CalendarRewardsManager::Exists()) {
        CalendarRewardsManager::Instance()->ActionCompleted.Unsubscribe(this, &CalendarRewardsPopup::ActionCompleted);
    }
}

void CalendarRewardsPopup::ActionCompleted(CalendarRewardsManager& /*sender*/,
                                           const CalendarRewardsManager::EventArgs& /*eventArgs*/) {
    UpdateRewardCompletion();
}

void CalendarRewardsPopup::UpdateRewardCompletion() {
    const std::optional<CalendarModel>& calendar = CalendarRewardsManager::Instance()->CurrentCalendar();
    // Without a calendar the title and button keep the texts they already have.
    if (!calendar) return;
    // With a maxRewardIndex of 7, progression 6 still gives the ordinary texts and 7 gives those
    // of the last step.
    const bool lastStep = calendar->completed || calendar->rewardProgressionIndex >= calendar->maxRewardIndex;
    if (titleText)
        titleText->SetTextKey(lastStep ? "MENU_LOGIN_CALENDAR_POPUP_ITEM_TITLE" : "MENU_LOGIN_CALENDAR_TITLE");
    // The completed case must be tested first, since it also sets lastStep and would otherwise get
    // the claim text.
    const char* okKey = calendar->completed ? "MENU_OK"
                        : lastStep          ? "MENU_LOGIN_CALENDAR_BTN_CLAIMDAY"
                                            : "MENU_LOGIN_CALENDAR_BTN";
    if (OkButtonText) OkButtonText->SetTextKey(okKey);
}

// Overrides the popup's own closing, so claiming is tied to the close and not to a particular
// button. CloseAllCalendarPopups goes round this override on purpose by naming
// MessagePopup::Close.
void CalendarRewardsPopup::Close() {
    const Ref<CalendarRewardsManager> manager = CalendarRewardsManager::Instance();
    if (manager->CurrentCalendar()) {
        if (manager->HasClaimableRewards()) {
            // May finish the calendar and put the next one in its place, so a calendar read before
            // this call must not be relied on after it.
            manager->ClaimAllRewards();
        } else {
            // A blank reward is how the analytics hear of a close that claimed nothing.
            AnalyticManager::Instance()->LogRewardsAnalytics(CalendarRewardModel{});
        }
    }
    MessagePopup::Close();
}

// Takes a step without the 24 hour and level checks of CheckCalendarReward. The event it raises
// refreshes the open popup.
void CalendarRewardsPopup::CheatButton() { CalendarRewardsManager::Instance()->CompleteAction(); }

// The popup may wake after this returns. It needs no data passed in, as OnWake reads the current
// calendar from the manager.
void ShowCalendarRewardsPopup() {
    QuillaryPopupManager::Instance()->Enqueue<CalendarRewardsPopup>(
        QuillaryPopupManager::PopupAction::Type::CalendarRewards,
        {"CalendarRewardsPopup", AnalyticModuleBase::Location::CalendarRewards, false},
        [](CalendarRewardsPopup& /*popup*/) {});
}
