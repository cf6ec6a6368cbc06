/*
 * Shows how many keys an event instance has earned and which chests they have opened, and plays
 * the arrival of a new key after a won level. SetEventData works on a copy of the state taken when
 * the popup was queued, while OpenChest writes back to the live state through EventsManager. That
 * write clears PostLevelToDisplay; until then, entering a room during the event plays the same key
 * again. OK starts the next level while there is one.
 */
#include "economy/events/EventKeyCollectionPopup.h"

#include "economy/GameManager.h"
#include "economy/rewards/RewardPopup.h"
#include "economy/rewards/RewardTooltipPopup.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(EventKeyCollectionPopup, MessagePopup);

namespace {

// Gives an empty reference past the end, since the lists of slots may differ in length.
template <class T>
Ref<T> SlotOf(const std::vector<Ref<T>>& slots, std::size_t index) {
    return index < slots.size() ? slots[index] : Ref<T>();
}

}  // namespace

void EventKeyCollectionPopup::Describe(TypeBuilder<EventKeyCollectionPopup>& type) {
    type.Field("_keyTexts", &EventKeyCollectionPopup::_keyTexts);
    type.Field("_checkmarks", &EventKeyCollectionPopup::_checkmarks);
    type.Field("_chestAnimators", &EventKeyCollectionPopup::_chestAnimators);
    type.Field("_keyTotalsText", &EventKeyCollectionPopup::_keyTotalsText);
    type.Field("_buttonsToDisable", &EventKeyCollectionPopup::_buttonsToDisable);
    type.Field("_rewardsAnimator", &EventKeyCollectionPopup::_rewardsAnimator);
    type.Method("ChestPressed", &EventKeyCollectionPopup::ChestPressed);
}

void EventKeyCollectionPopup::SetEventData(const ActiveEventState& state) {
    const Ref<EventsManager> events = EventsManager::Instance();
    eventState = state;
    const EventInstance* instance = events->FindInstance(state.InstanceId);
    eventName = instance ? instance->eventName : std::string();
    // Level is the next level to play, counted from 1, so the keys are the levels won: at level 4
    // there are 3.
    const int keys = state.Level - 1;
    // Each event goes by its own name, the first of its texts.
    if (const EventNameData* name = events->FindEventName(eventName); name && titleText) {
        titleText->SetTextKey(name->eventLocKey);
    }

    std::optional<EventKeyCollectionReward> toOpen;
    for (std::size_t slot = 0; slot < _keyTexts.size(); ++slot) {
        const EventKeyCollectionReward* chest = events->GetKeyCollectionReward(eventName, static_cast<int>(slot) + 1);
        if (!chest) {
            Log::Warning("[EventKeyCollectionPopup] The event \"{}\" has no chest {}", eventName, slot + 1);
            continue;
        }
        if (_keyTexts[slot]) _keyTexts[slot]->SetTextKey("MENU_EOC_PLAYPOPUP_CHEST_KEYS", chest->keysToUnlock);
        if (state.PostLevelToDisplay && keys == chest->keysToUnlock) toOpen = *chest;
        // With 3 keys, a chest at 2 is open and one at 5 is closed. A chest at exactly 3 stays
        // closed while its opening is still to be played, and is open otherwise.
        const bool isOpen = keys > chest->keysToUnlock || (keys == chest->keysToUnlock && !toOpen);
        if (const Ref<Animator> animator = SlotOf(_chestAnimators, slot)) animator->SetBool("HasReward", isOpen);
        if (_keyTexts[slot]) _keyTexts[slot]->Object().SetActive(!isOpen);
        if (const Ref<SceneObject> checkmark = SlotOf(_checkmarks, slot)) checkmark->SetActive(isOpen);
    }

    if (state.PostLevelToDisplay) {
        StartRoutine(OpenChest(toOpen, keys));
    } else {
        ShowTotal(keys);
    }
    // With 10 levels, level 10 can still be played; at level 11 nothing is subscribed to OK here.
    if (state.Level <= events->MaxLevel(eventName)) {
        onOk.Subscribe(this, [id = state.InstanceId] { EventsManager::Instance()->StartEventLevel(id); });
    } else if (okText) {
        // Every level is won: the button only closes the popup, and says so.
        okText->SetTextKey("MENU_OK");
    }
}

void EventKeyCollectionPopup::ShowTotal(int keys) {
    if (_keyTotalsText) {
        _keyTotalsText->SetTextKey("MENU_EOC_PLAYPOPUP_TOTAL_KEYS", keys,
                                   EventsManager::Instance()->MaxLevel(eventName));
    }
}

void EventKeyCollectionPopup::SetButtonsEnabled(bool enabled) { SetAnswersEnabled(_buttonsToDisable, enabled); }

// The chest is paid as its popup closes, so a player who quits before then sees it open again next time.
Routine EventKeyCollectionPopup::OpenChest(std::optional<EventKeyCollectionReward> chest, int keys) {
    SetButtonsEnabled(false);
    // The total starts one key short so that the new key is seen to arrive: with 3 keys it reads 2
    // first, then 3.
    ShowTotal(keys - 1);
    co_await Seconds{0.5f};
    if (_rewardsAnimator) _rewardsAnimator->SetTrigger("IncreaseKeys");
    co_await Seconds{0.1f};
    ShowTotal(keys);
    const std::string instanceId = eventState.InstanceId;
    // Looks the state up by id because `eventState` is a copy, and clearing the flag there would
    // not reach the save. If the instance no longer has a state, nothing is written.
    const auto shown = [instanceId] {
        const Ref<EventsManager> events = EventsManager::Instance();
        if (ActiveEventState* state = events->StateOf(instanceId)) {
            state->PostLevelToDisplay = false;
            events->UpdateSave();
        }
    };
    if (!chest) {
        shown();
        SetButtonsEnabled(true);
        co_return;
    }
    co_await Seconds{0.5f};
    // Chests are numbered from 1 and slots from 0. A number below 1 falls on the first slot
    // instead of wrapping round to a huge index.
    const std::size_t slot = static_cast<std::size_t>(std::max(chest->chestNumber - 1, 0));
    if (const Ref<Animator> animator = SlotOf(_chestAnimators, slot)) animator->SetTrigger("UnlockReward");
    Sound::Post("chest_opens");
    co_await Seconds{0.5f};
    // The grant comes before the flag is cleared: the other way round, a stop between the two
    // would lose the chest.
    ShowChestUnlockedPopup(chest->Contents(), [reward = *chest, instanceId, shown] {
        reward.Grant("EventReward" + instanceId + std::to_string(reward.chestNumber));
        shown();
    });
    SetButtonsEnabled(true);
}

void EventKeyCollectionPopup::ChestPressed(int chestIndex) {
    const EventKeyCollectionReward* chest =
        EventsManager::Instance()->GetKeyCollectionReward(eventName, chestIndex + 1);
    if (!chest) {
        Log::Warning("[EventKeyCollectionPopup] The event \"{}\" has no chest {}", eventName, chestIndex + 1);
        return;
    }
    // A chest already reached shows no tooltip. At level 4 the player has 3 keys, so a chest at 3
    // is passed over and one at 4 still answers.
    if (chest->keysToUnlock < eventState.Level) return;
    Vec2 position{};
    if (const Ref<LocalizationGlyphane> keyText = SlotOf(_keyTexts, static_cast<std::size_t>(chestIndex))) {
        position = Vec2(keyText->Object().Position());
    }
    ShowRewardsTooltipPopup(chest->Contents(), position);
}

void ShowEventKeyCollectionPopup(const ActiveEventState& eventState) {
    QuillaryPopupManager::Instance()->Enqueue<EventKeyCollectionPopup>(
        QuillaryPopupManager::PopupAction::Type::EventKeyCollection,
        {"EventKeyCollectionPopup", AnalyticModuleBase::Location::EventEnded, false},
        [eventState](EventKeyCollectionPopup& popup) { popup.SetEventData(eventState); });
}
