/*
 * Runs the login calendars from loading to payout. Initialize reads the bucket's table into
 * _calendarModels, then resumes the saved calendar or picks the next one by orderIndex.
 * CheckCalendarReward queues the popup and takes a step, which is saved and announced through
 * ActionCompleted. Rewards are paid later, when the popup's Close calls ClaimAllRewards, which
 * also moves on to the next calendar once the last index is reached. currentCalendar is a working
 * copy that carries the player's progress and claimed marks.
 */
#include "economy/calendar/CalendarRewardsManager.h"

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/RoomHost.h"
#include "economy/calendar/CalendarRewardsPopup.h"
#include "economy/rewards/RewardReceivedPopup.h"
#include "economy/tables/TableReading.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "save/SaveKeys.h"
#include "services/analytics/AnalyticManager.h"

REGISTER_TYPE(CalendarRewardsManager, Component);

namespace {

constexpr int secondsBetweenSteps = 86'400;

// A bucket name not listed here falls back to the first table.
ConfigData& BucketTable(const std::string& bucket) {
    if (bucket == "Calendar_Bucket_Two") return ConfigManager::CalendarRewardsTwo();
    if (bucket == "Calendar_Bucket_Three") return ConfigManager::CalendarRewardsThree();
    if (bucket == "Calendar_Bucket_Four") return ConfigManager::CalendarRewardsFour();
    return ConfigManager::CalendarRewardsOne();
}

// Reads rewards from both the tables and the save. A field that is missing or of the wrong type
// becomes 0, empty or false, so a reward without an index gets index 0, which a new calendar has
// reached before its first step.
CalendarRewardModel RewardFromJson(const Json& json) {
    const auto text = [&](std::string_view key) {
        const Json* value = json.Find(key);
        return value && value->IsString() ? value->AsString() : std::string();
    };
    const auto number = [&](std::string_view key) {
        const Json* value = json.Find(key);
        return value && value->IsNumber() ? value->AsInt() : 0;
    };
    const Json* claimed = json.Find("claimed");
    return {.index = number("index"),
            .quantity = number("quantity"),
            .type = text("type"),
            .itemPrefabId = text("itemPrefabId"),
            .claimed = claimed && claimed->IsBool() && claimed->AsBool()};
}

// Gives 0 for an empty list, and never less than 0.
int MaxIndex(const std::vector<CalendarRewardModel>& rewards) {
    int highest = 0;
    for (const CalendarRewardModel& reward : rewards) highest = std::max(highest, reward.index);
    return highest;
}

}  // namespace

// The keys must stay the same as those FromJson and RewardFromJson read, or progress already saved
// is lost.
std::string CalendarModel::ToJson() const {
    Json rewards = Json::Array();
    for (const CalendarRewardModel& reward : calendarRewards) {
        rewards.Push(Json::Object({{"index", reward.index},
                                   {"quantity", reward.quantity},
                                   {"type", reward.type},
                                   {"itemPrefabId", reward.itemPrefabId},
                                   {"claimed", reward.claimed}}));
    }
    return Json::Object({{"id", id},
                         {"maxRewardIndex", maxRewardIndex},
                         {"rewardProgressionIndex", rewardProgressionIndex},
                         {"completed", completed},
                         {"calendarRewards", rewards},
                         {"orderIndex", orderIndex}})
        .Dump();
}

// An unreadable save ends as none and not as an exception, and Initialize then assigns a new
// calendar.
std::optional<CalendarModel> CalendarModel::FromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        const Json json = Json::Parse(text);
        if (!json.IsObject()) return std::nullopt;
        CalendarModel calendar;
        calendar.id = json["id"].AsString();
        calendar.maxRewardIndex = json["maxRewardIndex"].AsInt();
        calendar.rewardProgressionIndex = json["rewardProgressionIndex"].AsInt();
        calendar.completed = json["completed"].AsBool();
        for (const Json& reward : json["calendarRewards"].Items())
            calendar.calendarRewards.push_back(RewardFromJson(reward));
        calendar.orderIndex = json["orderIndex"].AsInt();
        return calendar;
    } catch (const std::exception& error) {
        Log::Error("[CalendarRewardsManager] The saved calendar cannot be read ({}): it is replaced", error.what());
        return std::nullopt;
    }
}

void CalendarRewardsManager::RewardImages::Describe(TypeBuilder<RewardImages>& type) {
    type.Field("name", &RewardImages::name).Field("image", &RewardImages::image);
}

void CalendarRewardsManager::Describe(TypeBuilder<CalendarRewardsManager>& type) {
    type.Field("rewardImages", &CalendarRewardsManager::rewardImages);
}

void CalendarRewardsManager::OnSingletonAwake() {
    // Where two entries share a name, the later one wins.
    for (const RewardImages& entry : rewardImages) rewardImagesDic[entry.name] = entry.image;
}

AssetRef<Sprite> CalendarRewardsManager::RewardImage(const std::string& type) const {
    const auto found = rewardImagesDic.find(type);
    return found == rewardImagesDic.end() ? AssetRef<Sprite>() : found->second;
}

void CalendarRewardsManager::Initialize() {
    std::string bucket = SaveKeys::OverrideCalendarBucketWithKey.Value();
    // The saved override goes before the configured bucket, which is how SetCalendarBucket's
    // choice lasts beyond the current session.
    if (bucket.empty()) bucket = ConfigManager::General().GetString("CALENDAR_REWARDS_BUCKET");
    Log::Info("[CalendarRewardsManager] using bucket: {}", bucket);

    _calendarModels.clear();
    for (const ConfigData::Row& row : BucketTable(bucket)) {
        CalendarModel calendar;
        calendar.id = row.id;
        const auto attribute = [&](std::string_view name) { return TableReading::TextOrEmpty(row.attributes, name); };
        calendar.orderIndex = Strings::ParseInt(attribute("orderIndex")).value_or(0);
        try {
            const Json rewards = Json::Parse(attribute("rewards"));
            for (const Json& reward : rewards["calendarRewards"].Items()) {
                CalendarRewardModel model = RewardFromJson(reward);
                // Claims belong to the player's copy, so a mark written in the table is dropped.
                model.claimed = false;
                calendar.calendarRewards.push_back(model);
            }
        } catch (const std::exception& error) {
            Log::Error("[CalendarRewardsManager] The rewards of the calendar {} cannot be read ({}): it is left out",
                       row.id, error.what());
            // One unreadable row costs just that calendar; the rows after it are still read.
            continue;
        }
        // The popup lists rewards in this order. Rewards that share an index keep the order of the
        // table.
        std::ranges::stable_sort(calendar.calendarRewards, {}, &CalendarRewardModel::index);
        // Worked out from the rewards, so the last step always matches the highest index: rewards
        // at 1, 3 and 7 give 7.
        calendar.maxRewardIndex = MaxIndex(calendar.calendarRewards);
        _calendarModels.push_back(std::move(calendar));
    }

    std::optional<CalendarModel> saved = CalendarModel::FromJson(SaveKeys::CurrentCalendarJson.Value());
    // A running calendar is resumed exactly as saved, with its own rewards, even if the table has
    // changed since or no longer holds it.
    if (!saved || saved->completed) {
        AssignNewCalendar();
    } else {
        currentCalendar = std::move(saved);
    }
}

void CalendarRewardsManager::AssignNewCalendar() {
    const int latest = SaveKeys::RewardsCalendarLatestOrderIndex.Value();
    const CalendarModel* next = nullptr;
    for (const CalendarModel& calendar : _calendarModels) {
        // Picks the lowest orderIndex above the last finished one: with 2 finished and 1, 2, 3 and
        // 5 in the table, it takes 3. On a tie the first in the table stays. A calendar whose
        // orderIndex is not above the saved value is passed over.
        if (calendar.orderIndex > latest && (!next || calendar.orderIndex < next->orderIndex)) next = &calendar;
    }
    currentCalendar.reset();
    if (next) {
        // A copy, so steps and claims leave the entry in _calendarModels untouched.
        currentCalendar = *next;
    } else {
        Log::Warning("[CalendarRewardsManager] could not find suitable calendar");
    }
}

void CalendarRewardsManager::CheckCalendarReward() {
    // Widened to 64 bits before the addition, so the sum cannot overflow a smaller integer. A last
    // step at 1,000,000 makes the next one due at 1,086,400, and that very second already counts.
    const std::int64_t due = std::int64_t{SaveKeys::LastCalendarRewardActionTime.Value()} + secondsBetweenSteps;
    if (TimeManager::Now() < due) return;
    if (GameManager::Instance()->Level() < ConfigManager::General().GetInt("DAILY_REWARD_MIN_LEVEL")) return;
    if (currentCalendar) ShowCalendarReward();
}

// The step is taken when the popup is queued, not when it is closed. If the game ends in between,
// the step is already saved and its rewards stay unclaimed until a later close pays them.
void CalendarRewardsManager::ShowCalendarReward() {
    ShowCalendarRewardsPopup();
    CompleteAction();
}

// Also reached from the popup's CheatButton, so the 24 hours start again from there too. With no
// calendar the time is left as it was.
void CalendarRewardsManager::CompleteAction() {
    if (!currentCalendar) return;
    SaveKeys::LastCalendarRewardActionTime.SetValue(TimeManager::Now());
    ++currentCalendar->rewardProgressionIndex;
    // Saved before the event is raised, so the step is already stored when the subscribers run.
    SaveCalendarToLocal();
    OnActionCompleted({});
}

void CalendarRewardsManager::OnActionCompleted(const EventArgs& eventArgs) { ActionCompleted.Raise(*this, eventArgs); }

// With no calendar left the save holds empty text, so that nothing is read back as a calendar.
void CalendarRewardsManager::SaveCalendarToLocal() {
    SaveKeys::CurrentCalendarJson.SetValue(currentCalendar ? currentCalendar->ToJson() : std::string());
}

// Rewards missed earlier count too, as the test covers indexes up to the progression and not just
// the current one.
bool CalendarRewardsManager::HasClaimableRewards() const {
    if (!currentCalendar) return false;
    return std::ranges::any_of(currentCalendar->calendarRewards, [&](const CalendarRewardModel& reward) {
        return reward.index <= currentCalendar->rewardProgressionIndex && !reward.claimed;
    });
}

// Pays what has been reached and not yet claimed: at progression 3, with index 1 already claimed,
// it pays 2 and 3 and leaves 4. The popup's Close calls it.
void CalendarRewardsManager::ClaimAllRewards() {
    if (!currentCalendar) return;
    bool grantedExclusive = false;
    for (CalendarRewardModel& reward : currentCalendar->calendarRewards) {
        if (reward.index > currentCalendar->rewardProgressionIndex || reward.claimed) continue;
        const std::optional<RewardType> type = ParseEnum<RewardType>(reward.type);
        if (!type) {
            Log::Error("{0} is not a member of the RewardType enumeration.", reward.type);
            // A type name the enumeration lacks is skipped and stays unclaimed, while the
            // remaining rewards are still paid.
            continue;
        }
        GameManager::Instance()->GiveReward(*type, reward.quantity, GameManager::Location::CalendarRewards,
                                            "Daily rewards calendar", /*isPlayingVFX=*/true, /*isBought=*/false,
                                            reward.itemPrefabId);
        // Marked right after the payment, so that a later close does not pay it again.
        reward.claimed = true;
        if (*type == RewardType::BuildableObject) {
            exclusiveItemId = reward.itemPrefabId;
            grantedExclusive = true;
        }
        AnalyticManager::Instance()->LogRewardsAnalytics(reward);
    }
    if (grantedExclusive) {
        // Shown once after the loop. If several exclusive items were granted, it names the last
        // one.
        ShowRewardReceivedPopup(exclusiveItemId, [] { RoomHost::Current().OpenShopToInventory(); });
    }
    // Must follow the loop, because it may replace currentCalendar and with it the rewards being
    // walked. It must also come before the save, so that what is stored is the next calendar, or
    // empty text if there is none.
    CheckCompletion();
    SaveCalendarToLocal();
}

void CalendarRewardsManager::CheckCompletion() {
    if (!currentCalendar || currentCalendar->rewardProgressionIndex < currentCalendar->maxRewardIndex) return;
    currentCalendar->completed = true;
    // Written before AssignNewCalendar, which reads it; otherwise the calendar just finished could
    // be picked again.
    SaveKeys::RewardsCalendarLatestOrderIndex.SetValue(currentCalendar->orderIndex);
    AssignNewCalendar();
}

void CalendarRewardsManager::SetCalendarBucket(const std::string& bucket) {
    // The saved calendar has to be emptied first, or Initialize would resume it instead of
    // choosing from the new bucket. The last finished orderIndex is kept, so calendars up to it
    // are still passed over.
    ResetCalendarData();
    SaveKeys::OverrideCalendarBucketWithKey.SetValue(bucket);
    Initialize();
}

// The value is taken as the last finished order, so the calendar that starts is the next one above
// it: passing 2 starts 3 if there is one.
void CalendarRewardsManager::SetCalendarOrder(int calendarOrder) {
    ResetCalendarData();
    SaveKeys::RewardsCalendarLatestOrderIndex.SetValue(calendarOrder);
    Initialize();
}

// Leaves the time of the last step and the last finished order in the save. Initialize has to
// follow to get a calendar again, as both callers do.
void CalendarRewardsManager::ResetCalendarData() {
    currentCalendar.reset();
    SaveKeys::CurrentCalendarJson.SetValue("");
    _calendarModels.clear();
    CloseAllCalendarPopups();
}

void CalendarRewardsManager::CloseAllCalendarPopups() {
    // Closed as any popup is, so that the popups queued behind it still come, but without claiming its rewards.
    for (const Ref<CalendarRewardsPopup>& popup : FindComponents<CalendarRewardsPopup>()) popup->MessagePopup::Close();
}

int CalendarRewardsManager::MaxCalendarOrder() const {
    int highest = 0;
    for (const CalendarModel& calendar : _calendarModels) highest = std::max(highest, calendar.orderIndex);
    return highest;
}
