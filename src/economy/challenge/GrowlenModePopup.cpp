/*
 * Shows the challenge's progress and leads into its next level. OnStart() begins a run if none has
 * started, draws the chests from the saved level, and plays OpenChest() when the last progress has
 * not been displayed yet. It then gives OK one of two jobs: starting a level, or the notification
 * prompt and end check once all levels are done. Levels, chests and flags live in
 * EndOfContentManager, so its tables must be loaded before this popup opens.
 */
#include "economy/challenge/GrowlenModePopup.h"

#include "economy/GameManager.h"
#include "economy/challenge/EndOfContentManager.h"
#include "economy/lives/BuyLivesMenuPopup.h"
#include "economy/lives/LivesSystem.h"
#include "economy/notifications/NotificationsManager.h"
#include "economy/rewards/RewardPopup.h"
#include "economy/rewards/RewardTooltipPopup.h"
#include "engine/Engine.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/TutorialHooks.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(GrowlenModePopup, MessagePopup);

void GrowlenModePopup::Describe(TypeBuilder<GrowlenModePopup>& type) {
    type.Field("_keyTexts", &GrowlenModePopup::_keyTexts);
    type.Field("_chests", &GrowlenModePopup::_chests);
    type.Field("_keyTotalsContainer", &GrowlenModePopup::_keyTotalsContainer);
    type.Field("_keyTotalsText", &GrowlenModePopup::_keyTotalsText);
    type.Field("_moreContentContainer", &GrowlenModePopup::_moreContentContainer);
    type.Field("_moreContentText", &GrowlenModePopup::_moreContentText);
    type.Field("_buttonsToDisable", &GrowlenModePopup::_buttonsToDisable);
    type.Field("_rewardsAnimator", &GrowlenModePopup::_rewardsAnimator);
    type.Method("ChestPressed", &GrowlenModePopup::ChestPressed);
    type.Method("StartGrowlenLevel", &GrowlenModePopup::StartGrowlenLevel);
    type.Method("NotifyMe", &GrowlenModePopup::NotifyMe);
}

void GrowlenModePopup::OnStart() {
    MessagePopup::OnStart();
    const Ref<GameManager> game = GameManager::Instance();
    game->SetCurrentLevelContext(GameManager::LevelContext::EndOfContent);
    // Level 0 marks a run that has not started. Raising it to 1 keeps the tutorial trigger and the
    // analytics event from repeating, and the normal level noted here is what
    // CheckShowEndOfContentPopup() later compares against.
    if (EndOfContentManager::EndOfContentLevel() == 0) {
        TutorialHooks::Current().OnTrigger(TriggerHookType::StartEndOfContent);
        AnalyticManager::Instance()->LogEndOfContentReached();
        EndOfContentManager::SetLastEndOfContentRegularLevel(game->Level());
        EndOfContentManager::SetEndOfContentLevel(1);
    }
    const int level = std::max(EndOfContentManager::EndOfContentLevel(), 1);
    const int keys = level - 1;
    const bool displayed = EndOfContentManager::DisplayedEndOfContentLevel();

    std::optional<EventKeyCollectionReward> toOpen;
    const std::vector<EventKeyCollectionReward>& chests = EndOfContentManager::endOfContentRewards;
    // Stops at the shortest of the three lists, so a table with more chests than the popup has
    // slots, or fewer, is not read out of range.
    for (std::size_t i = 0; i < _keyTexts.size() && i < _chests.size() && i < chests.size(); ++i) {
        const EventKeyCollectionReward& chest = chests[i];
        if (_keyTexts[i]) _keyTexts[i]->SetTextKey("MENU_EOC_PLAYPOPUP_CHEST_KEYS", chest.keysToUnlock);
        // With 5 keys not yet displayed, the chest at 5 is due now; it is drawn closed so that
        // OpenChest() can open it in view. Once displayed, the same chest is drawn open straight
        // away.
        if (keys == chest.keysToUnlock && !displayed) toOpen = chest;
        const bool isOpen = keys > chest.keysToUnlock || (keys == chest.keysToUnlock && !toOpen);
        if (_chests[i]) _chests[i]->SetChestOpen(isOpen);
        if (_keyTexts[i]) _keyTexts[i]->Object().SetActive(!isOpen);
    }
    if (displayed) {
        UpdateTotalKeys(keys);
    } else {
        StartRoutine(OpenChest(toOpen, keys));
    }

    // With 50 levels this holds from level 51. Returning here keeps the handler that starts a
    // level from being attached.
    if (EndOfContentManager::EndOfContentLevel() > EndOfContentManager::maxEndOfContentLevel) {
        SetNotificationsUI();
        return;
    }
    onOk.Subscribe(this, [this] {
        // The version may end while the popup is open. The first call handles an end that is still
        // due; the second test also stops the level when that end was handled before.
        if (!EndOfContentManager::CheckShowEndOfContentFinished() && !EndOfContentManager::IsEventOver()) {
            StartGrowlenLevel();
        }
    });
}

void GrowlenModePopup::UpdateTotalKeys(int keys) {
    if (_keyTotalsText) {
        _keyTotalsText->SetTextKey("MENU_EOC_PLAYPOPUP_TOTAL_KEYS", keys, EndOfContentManager::maxEndOfContentLevel);
    }
}

void GrowlenModePopup::SetButtonsEnabled(bool enabled) { SetAnswersEnabled(_buttonsToDisable, enabled); }

Routine GrowlenModePopup::OpenChest(std::optional<EventKeyCollectionReward> chest, int keys) {
    // Presses are blocked while the key and chest animations run; both ways out of the routine
    // enable the buttons again.
    SetButtonsEnabled(false);
    // Starts from the total before the last win, so that at level 6 the text goes from 4 to 5
    // along with the animation.
    UpdateTotalKeys(keys - 1);
    co_await Seconds{0.5f};
    if (_rewardsAnimator) _rewardsAnimator->SetTrigger("IncreaseKeys");
    co_await Seconds{0.1f};
    UpdateTotalKeys(keys);
    if (!chest) {
        // With no chest to grant, the progress counts as displayed as soon as the total has been
        // counted up.
        EndOfContentManager::SetDisplayedEndOfContentLevel(true);
        SetButtonsEnabled(true);
        co_return;
    }
    co_await Seconds{0.5f};
    if (_rewardsAnimator) _rewardsAnimator->SetTrigger("OpenChest" + std::to_string(chest->chestNumber));
    co_await Seconds{0.2f};
    // Chest numbers start at 1, so chest 3 uses slot 2, and a number of 0 falls back to slot 0. A
    // number beyond the slots skips the chest's drawing but still grants the reward.
    const std::size_t slot = static_cast<std::size_t>(std::max(chest->chestNumber - 1, 0));
    const Ref<EndOfContentChest> shown = slot < _chests.size() ? _chests[slot] : Ref<EndOfContentChest>();
    if (shown) shown->SetChestOpening();
    co_await Seconds{0.05f};
    if (shown) shown->SetChestOpen(true);
    co_await Seconds{0.35f};
    // The reward is captured by value because the routine's own copy is gone once it finishes. The
    // displayed flag is set after the grant, so a chest whose popup was not answered is offered
    // again at the next opening.
    ShowChestUnlockedPopup(chest->Contents(), [reward = *chest] {
        reward.Grant("Chest" + std::to_string(reward.chestNumber));
        AnalyticManager::Instance()->LogEndOfContentChestOpened("chest" + std::to_string(reward.chestNumber),
                                                                reward.chestNumber);
        EndOfContentManager::SetDisplayedEndOfContentLevel(true);
    });
    SetButtonsEnabled(true);
}

void GrowlenModePopup::ChestPressed(int chestIndex) {
    const std::vector<EventKeyCollectionReward>& chests = EndOfContentManager::endOfContentRewards;
    if (chestIndex < 0 || chestIndex >= std::ssize(chests)) return;
    const EventKeyCollectionReward& chest = chests[chestIndex];
    // Chests already reached show no tooltip. At level 6 the player holds 5 keys, so a chest at 5
    // is ignored and one at 10 shows its contents.
    if (chest.keysToUnlock < EndOfContentManager::EndOfContentLevel()) return;
    // Stays at the origin when the slot or its image is missing, so the tooltip still appears.
    Vec2 position{};
    if (chestIndex < std::ssize(_chests) && _chests[chestIndex] && _chests[chestIndex]->ChestImage()) {
        position = Vec2(_chests[chestIndex]->ChestImage()->Object().Position());
    }
    ShowRewardsTooltipPopup(chest.Contents(), position);
}

void GrowlenModePopup::StartGrowlenLevel() {
    // Without lives the level does not load; the player is offered lives and this popup is not
    // closed here.
    if (LivesSystem::Instance()->Lives() <= 0) {
        ShowBuyLivesPopup();
        return;
    }
    TutorialHooks::Current().SaveCurrentTutorialAsCompleted();
    GameManager::Instance()->LoadGameScene(GameManager::LevelContext::EndOfContent);
}

void GrowlenModePopup::SetNotificationsUI() {
    if (_moreContentContainer) _moreContentContainer->SetActive(true);
    if (_keyTotalsContainer) _keyTotalsContainer->SetActive(false);
    if (messageText) {
        messageText->SetTextKey(EndOfContentManager::EndOfContentLevel() > EndOfContentManager::maxEndOfContentLevel
                                    ? "MENU_EOC_CHALLENGECOMPLETE_BODY1"
                                    : "MENU_EOC_CHALLENGEDISABLED_TITLE");
    }
    // Decides both the wording and the OK handler, so the button's text matches what it does.
    const bool quiet = GameManager::IsUnder13() || NotificationsManager::IsAcceptingNotification();
    if (_moreContentText) {
        _moreContentText->SetTextKey(quiet ? "MENU_EOC_CHALLENGECOMPLETE_12MINUS_BODY2"
                                           : "MENU_EOC_CHALLENGECOMPLETE_13PLUS_BODY2");
    }
    if (okText) {
        okText->SetTextKey(quiet ? "MENU_EOC_CHALLENGECOMPLETE_12MINUS_BUTTON"
                                 : "MENU_EOC_CHALLENGECOMPLETE_13PLUS_BUTTON");
    }
    if (quiet) {
        onOk.Subscribe(this, [] { EndOfContentManager::CheckShowEndOfContentFinished(); });
    } else {
        onOk.Subscribe(this, &GrowlenModePopup::NotifyMe);
    }
}

void GrowlenModePopup::NotifyMe() {
    // The permission may have been given since the handler was attached, in which case the prompt
    // is skipped and the end check runs directly.
    if (NotificationsManager::IsAcceptingNotification()) {
        EndOfContentManager::CheckShowEndOfContentFinished();
        return;
    }
    // The end check is passed as the prompt's callback, so that a payout popup does not compete
    // with the prompt.
    NotificationsManager::Instance()->ShowPromptNotificationPopup(
        "MENU_NOTIFICATION_PROMPT_TITLE", "MENU_NOTIFICATION_PROMPT_BODY", "MENU_OK", "MENU_CANCEL", "GrowlenMode",
        [] { EndOfContentManager::CheckShowEndOfContentFinished(); }, /*canOverwritePermission=*/true);
}

void ShowGrowlenModePopup() {
    QuillaryPopupManager::Instance()->Create<GrowlenModePopup>(
        {"GrowlenModePopup", AnalyticModuleBase::Location::GrowlenMode, false});
}
