/*
 * Keeps the player's level within range and works out which level entry is played, with its
 * number, title and type. LoadLevelData fills the buckets from the configuration, and
 * GetCurrentLevel picks from them or from the events manager according to currentLevelContext.
 * SetLevel stores a level and then rebuilds currentLevelData from the entry picked. The buckets
 * must be loaded before that, or the pick falls back to a blank entry.
 */
#include "board/level_text/LevelData.h"
#include "config/BuildInfo.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "economy/challenge/EndOfContentManager.h"
#include "economy/events/EventsManager.h"
#include "engine/widgets/Button.h"
#include "localisation/Localization.h"
#include "scenes/BrimoraBlackboard.h"

namespace {

// The tables in the player's folder replace the shipped ones, so a count that leaves no level to play is taken for a
// mistake: every level of the level table is playable instead.
int MaxNumberOfLevels() {
    constexpr char setting[] = "MAX_NUMBER_OF_LEVELS";
    const int configured = ConfigManager::General().GetInt(setting);
    if (configured > 0) return configured;
    // Entry 0 of the table is level 0, so 101 entries make 100 the highest level. The lower bound
    // of 1 keeps a level playable even with an empty table.
    const int levelsInTable = std::max(ConfigManager::Levels().DataCount() - 1, 1);
    static std::optional<std::string> warnedOf;
    const std::string text = ConfigManager::General().GetString(setting);
    // The exchange remembers the text and compares it with the one before, so a repeated call with
    // the same setting stays quiet and a changed bad setting is logged again. The optional starts
    // without a value, which makes even an empty text count as new the first time.
    if (std::exchange(warnedOf, text) != text) {
        Log::Warning(
            "[GameManager] \"{}\" is \"{}\", which leaves no level to play; the {} levels of the level table are "
            "played",
            setting, text, levelsInTable);
    }
    return levelsInTable;
}

// The position says where the first level sits in the list. Normal level n is at index n, because
// of level 0, and challenge level n is at index n - 1; GetCurrentLevel indexes the buckets in the
// same way.
LevelEntryList LoadBucket(const ConfigData& table, std::string_view rewardFile, int firstLevelPosition) {
    LevelEntryList list = LevelEntryList::LoadLevels(table);
    list.SetLevelRewards(rewardFile, firstLevelPosition);
    return list;
}

}  // namespace

void GameManager::SetLevel(int level) {
    const int lowest = BuildInfo::AppEnvId() == "PROD" ? 1 : 0;
    // One past the last level is allowed and means that all are completed. With 100 levels, 250 is
    // stored as 101. The sum is made in 64 bits so that a huge setting cannot overflow.
    Store(playerLevel, Clamp(level, lowest, Saturated(std::int64_t{MaxNumberOfLevels()} + 1)));
    // From here on the clamped playerLevel is used, not the argument. The level data comes last
    // because it is picked by the stored level.
    BrimoraBlackboard::Instance()->SetAbsoluteLevel(playerLevel);
    UpdatePlayButton();
    UpdateCurrentLevelData();
}

bool GameManager::HasCompletedAllNormalLevels() const { return playerLevel > MaxNumberOfLevels(); }

void GameManager::LoadLevelData() {
    for (const LevelBucket bucket : EnumValues<LevelBucket>()) {
        Log::Info("[GameManager] Building level bucket {}", EnumName(bucket));
    }
    // Replaces all the buckets at once, so a reference obtained from GetCurrentLevel must not be
    // kept across this call.
    levelBuckets = {
        {LevelBucket::Current, LoadBucket(ConfigManager::Levels(), "levelRewards", 1)},
        {LevelBucket::EOC, LoadBucket(ConfigManager::EndOfContentLevels(), "endOfContentLevelRewards", 0)},
    };
}

// A context or a bucket without levels of its own plays the normal ones.
const GameManager::LevelEntry& GameManager::GetCurrentLevel() {
    // Logs the bucket as it was left by the last call; the code below may change it, which is why
    // this getter is not const.
    Log::Info("[GameManager] GetCurrentLevel() - Level Type: {}", EnumName(currentLevelBucket));
    if (currentLevelContext == LevelContext::EndOfContent) {
        currentLevelBucket = LevelBucket::EOC;
        const std::vector<LevelEntry>& challenge = levelBuckets[LevelBucket::EOC].levels;
        // LevelToPlay maps the stored challenge level to one that is played, counted from 1; the
        // subtraction makes it an index. A result outside the list falls through to the normal
        // levels.
        const int position = EndOfContentManager::LevelToPlay(EndOfContentManager::EndOfContentLevel()) - 1;
        if (position >= 0 && position < std::ssize(challenge)) return challenge[position];
        Log::Error("[GameManager] The challenge has no level {}: the normal level is played", position + 1);
    } else if (currentLevelContext == LevelContext::Event) {
        // The context outlives the event's level: after its last level, or once its state is gone, there is none.
        if (const LevelEntry* entry = EventsManager::Instance()->GetCurrentEventLevelEntry()) return *entry;
        Log::Warning("[GameManager] The event {} has no level {}: the normal level stands in",
                     EventsManager::Instance()->CurrentEventInstanceId, EventsManager::Instance()->EventLevel());
    }
    // The challenge's bucket belongs to its context alone.
    if (GameConstants::IsProduction() || currentLevelBucket == LevelBucket::EOC) {
        // Without this reset, a player back from the challenge would go on getting its levels in
        // the normal context. Production builds use no other bucket than the current one here.
        currentLevelBucket = LevelBucket::Current;
    }
    // The subscript adds an empty list for a bucket that was not loaded, so such a bucket also
    // ends up with the normal levels.
    const bool hasOwnLevels = !levelBuckets[currentLevelBucket].levels.empty();
    const std::vector<LevelEntry>& levels =
        levelBuckets[hasOwnLevels ? currentLevelBucket : LevelBucket::Current].levels;

    // A player who has completed everything gets the last level again: with 100 levels,
    // playerLevel 101 gives position 100.
    const int position = Clamp(playerLevel, 0, MaxNumberOfLevels());
    if (position < std::ssize(levels)) return levels[position];
    Log::Warning("Current level index is {} which is out of range with the current level bucket: {} - {}", position,
                 EnumName(currentLevelBucket), levels.size());
    // Static, as the method returns a reference that has to outlive the call.
    static const LevelEntry blank;
    // Reached when the configured maximum exceeds the table, for example position 150 in a list of
    // 120 entries, which gives entry 119.
    return levels.empty() ? blank : levels.back();
}

int GameManager::GetCurrentLevelNum() const {
    if (currentLevelContext == LevelContext::Event) return EventsManager::Instance()->EventLevel();
    // This is the stored challenge level, without the LevelToPlay mapping that GetCurrentLevel
    // applies.
    if (currentLevelContext == LevelContext::EndOfContent) return EndOfContentManager::EndOfContentLevel();
    return playerLevel;
}

std::string GameManager::GetLevelName() const {
    if (currentLevelContext == LevelContext::Event) {
        const Ref<EventsManager> events = EventsManager::Instance();
        const EventNameData* name = events->FindEventName(events->GetCurrentEventName());
        // The text key is built from the event's prefix. An unknown event falls through to the
        // last return and shows playerLevel, not the event's level.
        if (name) return Localization::Format(name->eventLocKey + "_OBJECTIVE_EVENT_LEVEL", events->EventLevel());
        Log::Warning("[GameManager] The event \"{}\" is unknown: the level has the normal title",
                     events->GetCurrentEventName());
    }
    if (currentLevelContext == LevelContext::EndOfContent) {
        return Localization::Format("OBJECTIVE_GROWLEN_LEVEL", EndOfContentManager::EndOfContentLevel());
    }
    return Localization::Format("OBJECTIVE_LEVEL", playerLevel);
}

std::string GameManager::GetLevelType() const {
    // The type carries the instance id, so two runs of the same event have different types.
    if (currentLevelContext == LevelContext::Event) return "Event_" + EventsManager::Instance()->CurrentEventInstanceId;
    return currentLevelContext == LevelContext::EndOfContent ? "EndOfContent" : "Destroy";
}

// A text that is not a number counts as 0. Asking for the colours runs the whole level pick, with
// its logging and its possible change of bucket.
int GameManager::GetMaxNumColors() { return Strings::ParseInt(GetCurrentLevel().maxColors).value_or(0); }

void GameManager::UpdateCurrentLevelData() {
    if (playButton) playButton->interactable = true;
    const LevelEntry& entry = GetCurrentLevel();
    // A new object is made each time, so a holder of the previous pointer keeps the previous
    // level's data unchanged.
    currentLevelData = std::make_shared<LevelData>(LevelTexts{.name = entry.level,
                                                              .layout = entry.layout,
                                                              .spawners = entry.spawners,
                                                              .eligibleSpawners = entry.eligibleSpawners,
                                                              .maxColors = entry.maxColors,
                                                              .win = entry.win,
                                                              .lose = entry.lose,
                                                              .rewards = entry.reward,
                                                              .specials = entry.specials,
                                                              .avatar = entry.avatar,
                                                              .powerupsMatchGoal = entry.powerupsMatchGoal});
}
