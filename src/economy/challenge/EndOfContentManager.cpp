/*
 * Runs a challenge that follows the normal levels, with its progress kept in SaveKeys and its
 * chests and end times read from configuration. UpdateValues() has to run first, because the
 * number of levels, the end times and the shuffled order all rest on its tables.
 * CheckShowEndOfContentPopup() then pins a version and chooses between the challenge popup, the
 * payout of an ended version and the time warning. The saved flags tell which of these is still
 * due, and UpdateEndOfContentVersion() sets them back for a new run.
 */
#include "economy/challenge/EndOfContentManager.h"

#include "core/extensions/ListExtensions.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "economy/challenge/EndOfContentEndedPopup.h"
#include "economy/challenge/EndOfContentTimerPopup.h"
#include "economy/challenge/GrowlenModePopup.h"
#include "economy/tables/TableReading.h"
#include "economy/time/TimeManager.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "save/SaveKeys.h"
#include "save/SaveManager.h"
#include "ui/flow/FlowButtonManager.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace {

constexpr char endTimePrefix[] = "EOC_END_TIME_EPOCH_SECONDS_";

void LayOutFlowButtons() {
    if (FlowButtonManager::Exists()) FlowButtonManager::Instance()->InitLayout();
}

}  // namespace

void EndOfContentManager::UpdateValues() {
    endOfContentRewards.clear();
    maxEndOfContentLevel = 0;
    for (const ConfigData::Row& row : ConfigManager::EndOfContentRewards()) {
        EventKeyCollectionReward chest = EventKeyCollectionReward::FromRow(row);
        // Taking the maximum makes the row order irrelevant: chests at 10, 30 and 20 keys give 30
        // levels.
        maxEndOfContentLevel = std::max(maxEndOfContentLevel, chest.keysToUnlock);
        endOfContentRewards.push_back(chest);
    }
    endTimes.clear();
    for (const ConfigData::Row& row : ConfigManager::EndOfContentConfiguration()) {
        // The same table holds other settings, such as EOC_MAX_TIME_TO_DISPLAY_HOURS, which are
        // not end times.
        if (!row.id.starts_with(endTimePrefix)) continue;
        try {
            // The right side is evaluated first, so a row that throws adds no entry; its version
            // then has end time 0 and counts as not over.
            endTimes[row.id] = TableReading::WholeNumber(row.attributes, "value");
        } catch (const std::exception& failure) {
            TableReading::ReportBadRow("endOfContentConfiguration", row.id, failure);
        }
    }
}

int EndOfContentManager::EndOfContentLevel() { return SaveKeys::EndOfContentLevel.Value(); }
void EndOfContentManager::SetEndOfContentLevel(int value) {
    SaveKeys::EndOfContentLevel.SetValue(value);
    // The level is stored before the refresh, so that a reader during the refresh finds the new
    // value.
    if (GameManager::Exists()) GameManager::Instance()->UpdateCurrentLevelData();
}
bool EndOfContentManager::DisplayedEndOfContentLevel() { return SaveKeys::DisplayedEndOfContentLevel.Value(); }
void EndOfContentManager::SetDisplayedEndOfContentLevel(bool value) {
    SaveKeys::DisplayedEndOfContentLevel.SetValue(value);
}
bool EndOfContentManager::DisplayedEndOfContentTimeWarning() {
    return SaveKeys::DisplayedEndOfContentTimeWarning.Value();
}
void EndOfContentManager::SetDisplayedEndOfContentTimeWarning(bool value) {
    SaveKeys::DisplayedEndOfContentTimeWarning.SetValue(value);
}
bool EndOfContentManager::DisplayedEndOfContentFinished() { return SaveKeys::DisplayedEndOfContentFinished.Value(); }
void EndOfContentManager::SetDisplayedEndOfContentFinished(bool value) {
    SaveKeys::DisplayedEndOfContentFinished.SetValue(value);
}
int EndOfContentManager::EndOfContentVersion() {
    // The fallback is computed on every call and not stored here, so it moves on as versions end
    // until one is saved.
    return SaveKeys::EndOfContentVersion.Or(GetHighestEndOfContentVersion());
}
void EndOfContentManager::SetEndOfContentVersion(int value) { SaveKeys::EndOfContentVersion.SetValue(value); }
int EndOfContentManager::LastEndOfContentRegularLevel() { return SaveKeys::LastEndOfContentRegularLevel.Value(); }
void EndOfContentManager::SetLastEndOfContentRegularLevel(int value) {
    SaveKeys::LastEndOfContentRegularLevel.SetValue(value);
}

// A damaged map is read as none, so the challenge plays its levels in list order rather than stopping the game.
const EndOfContentManager::LevelMap& EndOfContentManager::EndOfContentReplayShuffledLevelMap() {
    if (replayMap) return *replayMap;
    // The empty map is put in place before parsing, so damaged text is parsed and logged once
    // rather than at every lookup.
    replayMap.emplace();
    const std::string text = SaveKeys::EndOfContentReplayShuffledLevelMap.Value();
    try {
        const Json json = Json::Parse(text);
        for (const Json::Member& member : json.Members()) (*replayMap)[member.key] = member.value.AsInt();
    } catch (const std::exception& error) {
        Log::Error("[EndOfContentManager] The replay order \"{}\" cannot be read ({}): the levels come in list order",
                   text, error.what());
        // Drops the members read before the failure, so that half an order is not mixed with list
        // order.
        replayMap->clear();
    }
    return *replayMap;
}

void EndOfContentManager::SetEndOfContentReplayShuffledLevelMap(const LevelMap& map) {
    // Cache and save are replaced together, so the next lookup sees the new order without parsing
    // it.
    replayMap = map;
    Json json = Json::Object();
    for (const auto& [level, mapped] : map) json.Set(level, mapped);
    SaveKeys::EndOfContentReplayShuffledLevelMap.SetValue(json.Dump());
}

std::int64_t EndOfContentManager::GetEndTime(int version) {
    const auto found = endTimes.find(endTimePrefix + std::to_string(version));
    return found == endTimes.end() ? 0 : found->second;
}

std::int64_t EndOfContentManager::GetEndTime() { return GetEndTime(EndOfContentVersion()); }

bool EndOfContentManager::IsEventOver(int version) {
    const std::int64_t end = GetEndTime(version);
    // The end second itself still belongs to the version: with an end of 1000 it is open at 1000
    // and over at 1001. A version without an end time is not over.
    return end != 0 && end < TimeManager::Now();
}

bool EndOfContentManager::IsEventOver() { return IsEventOver(EndOfContentVersion()); }

int EndOfContentManager::GetHighestEndOfContentVersion() {
    // Stops at the first version that is open or has no end time. With 1 and 2 ended and no row
    // for 3, the result is 3.
    int version = 1;
    while (IsEventOver(version)) ++version;
    return version;
}

bool EndOfContentManager::IsLowOnTime() {
    const std::int64_t end = GetEndTime(EndOfContentVersion());
    const std::int64_t left = end - TimeManager::Now();
    const double window =
        double{ConfigManager::EndOfContentConfiguration().GetFloat("EOC_MAX_TIME_TO_DISPLAY_HOURS")} * 3600;
    // A window of 24 hours is 86400 seconds, so 3600 seconds left is low on time and 90000 is not.
    // A version that has ended, or has no end time, is not low on time.
    return end != 0 && left > 0 && window > static_cast<double>(left);
}

std::string EndOfContentManager::GetTimeRemaining() {
    return TimeManager::GetFormattedTime(Saturated(GetEndTime(EndOfContentVersion()) - TimeManager::Now()));
}

void EndOfContentManager::SaveEndOfContentVersionForFirstPlaythrough() {
    // Pins the version before the run starts. Without a saved one, EndOfContentVersion() skips
    // ended versions, so the end of the version being played would go unnoticed and its keys
    // unpaid.
    if (!GameManager::Instance()->HasCompletedAllNormalLevels() || EndOfContentLevel() != 0 ||
        SaveKeys::EndOfContentVersion.Exists() || IsEventOver()) {
        return;
    }
    SetEndOfContentVersion(EndOfContentVersion());
    SaveManager::Instance()->Save();
}

bool EndOfContentManager::UpdateEndOfContentVersion() {
    int version = EndOfContentVersion();
    while (IsEventOver(version)) ++version;
    // Nothing is reset while the current version is still open, so calling this again does not
    // cost the player a run.
    if (version == EndOfContentVersion()) return false;
    SetEndOfContentVersion(version);
    // Level 0 makes GrowlenModePopup treat its next opening as the start of a run, and the
    // displayed flag below makes it show the key total without the counting animation.
    SetEndOfContentLevel(0);
    SetDisplayedEndOfContentLevel(true);
    SetDisplayedEndOfContentTimeWarning(false);
    SetDisplayedEndOfContentFinished(false);
    SetEndOfContentReplayShuffledLevelMap(GenerateShuffledLevelMap());
    return true;
}

EndOfContentManager::LevelMap EndOfContentManager::GenerateShuffledLevelMap() {
    std::vector<int> levels;
    for (int level = 1; level <= maxEndOfContentLevel; ++level) levels.push_back(level);
    ListExtensions::Shuffle(levels);
    LevelMap map;
    // Keys count from 1 and the vector from 0. A shuffle of three levels into 3, 1, 2 gives "1" ->
    // 3, "2" -> 1 and "3" -> 2, so each level is played once.
    for (int k = 1; k <= maxEndOfContentLevel; ++k) map[std::to_string(k)] = levels[k - 1];
    return map;
}

int EndOfContentManager::CoinsForKeys(int keys) {
    int opened = 0;
    for (const EventKeyCollectionReward& chest : endOfContentRewards) {
        // Finds the highest chest already reached, whatever the table order. With chests at 5 and
        // 10, 7 keys leave 2 to pay; below the first chest, all keys are paid.
        if (chest.keysToUnlock <= keys) opened = std::max(opened, chest.keysToUnlock);
    }
    return ConfigManager::OtherIncomes().GetInt("COINS_RECIEVED_PER_KEY") * (keys - opened);
}

bool EndOfContentManager::CheckShowEndOfContentFinished() {
    if (DisplayedEndOfContentFinished() || EndOfContentLevel() <= 0 || !IsEventOver()) return false;
    // The saved level is the one to play next, so level 8 means 7 keys.
    const int coins = CoinsForKeys(EndOfContentLevel() - 1);
    const auto finish = [] {
        SetDisplayedEndOfContentTimeWarning(true);
        SetDisplayedEndOfContentFinished(true);
        LayOutFlowButtons();
    };
    // With no coins due there is no popup, but the end is still marked as handled so that it does
    // not come up again.
    if (coins == 0) {
        finish();
        return true;
    }
    // The flags are set in the callback, after the coins are given, so an end whose popup was not
    // answered is still due at the next check.
    ShowEndOfContentEndedPopup(coins, [coins, finish] {
        GameManager::Instance()->GiveRewards({.softCurrency = coins}, GameManager::Location::EndOfContentEnded,
                                             "EndOfContent", /*isPlayingVFX=*/true, /*isBought=*/false);
        finish();
    });
    return true;
}

int EndOfContentManager::LevelToPlay(int level) {
    // With 50 levels, level 0 plays as 1 and level 51 as 50. The inner maximum keeps the upper
    // bound from falling below the lower one when there are no chests.
    const int n = Clamp(level - 1, 0, std::max(maxEndOfContentLevel - 1, 0));
    const LevelMap& map = EndOfContentReplayShuffledLevelMap();
    const auto found = map.find(std::to_string(n + 1));
    return found == map.end() ? n + 1 : found->second;
}

void EndOfContentManager::CheckShowEndOfContentPopup() {
    SaveEndOfContentVersionForFirstPlaythrough();
    const bool allWon = GameManager::Instance()->HasCompletedAllNormalLevels();
    // News is either progress not yet displayed, or a handled end after which the player has gone
    // past the normal level noted at the start of the run.
    const bool news =
        allWon &&
        (!DisplayedEndOfContentLevel() ||
         (DisplayedEndOfContentFinished() && GameManager::Instance()->Level() > LastEndOfContentRegularLevel()));
    if (news) {
        // The short circuit matters: a run whose end is not handled opens the popup without
        // touching the version, while a finished one needs a later version to move to.
        if (!DisplayedEndOfContentFinished() || UpdateEndOfContentVersion()) ShowGrowlenModePopup();
        return;
    }
    if (CheckShowEndOfContentFinished()) return;
    if (DisplayedEndOfContentTimeWarning() || EndOfContentLevel() < 1 || !IsLowOnTime()) return;
    // The flag waits for the display callback, so a warning that is queued but not shown is not
    // lost.
    ShowEndOfContentTimeWarningPopup([] { ShowGrowlenModePopup(); }, [] { SetDisplayedEndOfContentTimeWarning(true); });
}

// The chests and end times stay; they are replaced by UpdateValues().
void EndOfContentManager::Reset() { replayMap.reset(); }
