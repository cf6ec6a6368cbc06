/*
 * Draws one reward of the calendar from two sources: its own copy of the reward and the
 * progression held by the manager. SetReward stores the copy and draws at once, and the manager's
 * ActionCompleted event redraws it after a step. The claimed mark plays no part in what is shown.
 */
#include "economy/calendar/CalendarRewardItem.h"

#include "economy/rooms/ItemSpriteManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(CalendarRewardItem, Component);

namespace {

// Must match the type name written in the tables, since UpdateValues compares the text itself.
constexpr char exclusiveType[] = "BuildableObject";

}  // namespace

void CalendarRewardItem::Describe(TypeBuilder<CalendarRewardItem>& type) {
    type.Field("RewardText", &CalendarRewardItem::RewardText);
    type.Field("ExclusiveItemContainer", &CalendarRewardItem::ExclusiveItemContainer);
    type.Field("RegularItemContainer", &CalendarRewardItem::RegularItemContainer);
    type.Field("Checkmark", &CalendarRewardItem::Checkmark);
    type.Field("TimeRemaining", &CalendarRewardItem::TimeRemaining);
    type.Field("TimeRemainingText", &CalendarRewardItem::TimeRemainingText);
    type.Field("RewardIcon", &CalendarRewardItem::RewardIcon);
    type.Field("ExclusiveRewardIcon", &CalendarRewardItem::ExclusiveRewardIcon);
}

void CalendarRewardItem::OnWake() {
    CalendarRewardsManager::Instance()->ActionCompleted.Subscribe(this, &CalendarRewardItem::ActionCompleted);
}

void CalendarRewardItem::OnDestroy() {
    // The manager may be destroyed before the item, so it is asked for only while it exists.
    if (CalendarRewardsManager::Exists()) {
        CalendarRewardsManager::Instance()->ActionCompleted.Unsubscribe(this, &CalendarRewardItem::ActionCompleted);
    }
}

void CalendarRewardItem::ActionCompleted(CalendarRewardsManager& /*sender*/,
                                         const CalendarRewardsManager::EventArgs& /*eventArgs*/) {
    UpdateValues();
}

void CalendarRewardItem::SetReward(const CalendarRewardModel& value) {
    reward = value;
    UpdateValues();
}

void CalendarRewardItem::UpdateValues() {
    const Ref<CalendarRewardsManager> manager = CalendarRewardsManager::Instance();
    // With no current calendar the progression counts as 0, so rewards from index 1 up show as not
    // reached.
    const int progression = manager->CurrentCalendar() ? manager->CurrentCalendar()->rewardProgressionIndex : 0;
    const bool reached = progression >= reward.index;
    if (Checkmark) Checkmark->SetActive(reached);
    if (TimeRemaining) TimeRemaining->SetActive(!reached);
    if (RewardText) RewardText->SetText("x" + std::to_string(reward.quantity));
    const bool exclusive = reward.type == exclusiveType;
    if (exclusive) {
        // The sprite may arrive later, so the callback holds the image itself and not the item.
        ItemSpriteManager::Instance()->GetSpriteAsync(reward.itemPrefabId,
                                                      [icon = ExclusiveRewardIcon](const AssetRef<Sprite>& sprite) {
                                                          if (icon) icon->SetSprite(sprite);
                                                      });
    } else if (const AssetRef<Sprite> icon = manager->RewardImage(reward.type); icon && RewardIcon) {
        RewardIcon->SetSprite(icon);
    }
    // The days left are the steps still missing: index 5 at progression 2 gives 3. Once the reward
    // is reached the number is 0 or less, but its container is then hidden.
    if (TimeRemainingText) TimeRemainingText->SetTextKey("MENU_LOGIN_CALENDAR_DAYS", reward.index - progression);
    if (ExclusiveItemContainer) ExclusiveItemContainer->SetActive(exclusive);
    if (RegularItemContainer) RegularItemContainer->SetActive(!exclusive);
}
