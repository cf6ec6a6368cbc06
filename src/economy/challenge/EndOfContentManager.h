#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/challenge/EventKeyCollectionReward.h"

/// The challenge after the last normal level: its levels give one key each, its chests open at key counts, and each
/// version of it ends at a configured time, paying the keys gathered beyond the last opened chest.
class EndOfContentManager {
public:
    static inline const std::string END_OF_CONTENT_LEVEL_SAVE_KEY = "endOfContentLevel";
    static inline const std::string DISPLAYED_END_CONTENT_LEVEL_SAVE_KEY = "displayedEndOfContentLevel";
    static inline const std::string DISPLAYED_END_CONTENT_TIME_WARNING_SAVE_KEY = "displayedEndOfContentTimeWarning";
    static inline const std::string DISPLAYED_END_CONTENT_FINISHED_SAVE_KEY = "displayedEndOfContentFinished";
    static inline const std::string END_OF_CONTENT_VERSION_SAVE_KEY = "endOfContentVersion";
    static inline const std::string LAST_END_OF_CONTENT_REGULAR_LEVEL_SAVE_KEY = "lastEndOfContentRegularLevel";
    static inline const std::string END_OF_CONTENT_REPLAY_SHUFFLED_LEVEL_MAP_SAVE_KEY =
        "endOfContentReplayShuffledLevelMap";

    using LevelMap = std::map<std::string, int>;

    /// The chests, in table order.
    static inline std::vector<EventKeyCollectionReward> endOfContentRewards;
    /// The largest key count of the chests: the number of challenge levels.
    static inline int maxEndOfContentLevel = 0;
    /// How often the challenge's countdowns are written again.
    static constexpr float timerRefreshSeconds = 1;

    /// Also reads the versions' end times, refusing one that is not a whole number of seconds.
    static void UpdateValues();

    /// The challenge level played next; 0 before the run starts, and the keys are one fewer.
    static int EndOfContentLevel();
    static void SetEndOfContentLevel(int value);
    static bool DisplayedEndOfContentLevel();
    static void SetDisplayedEndOfContentLevel(bool value);
    static bool DisplayedEndOfContentTimeWarning();
    static void SetDisplayedEndOfContentTimeWarning(bool value);
    static bool DisplayedEndOfContentFinished();
    static void SetDisplayedEndOfContentFinished(bool value);
    /// Without a saved one, the first version that is not over.
    static int EndOfContentVersion();
    static void SetEndOfContentVersion(int value);
    static int LastEndOfContentRegularLevel();
    static void SetLastEndOfContentRegularLevel(int value);
    /// Challenge level number -> level of the challenge's list.
    static const LevelMap& EndOfContentReplayShuffledLevelMap();
    static void SetEndOfContentReplayShuffledLevelMap(const LevelMap& map);

    /// In seconds since 1970; 0 when the version has no end time.
    static std::int64_t GetEndTime(int version);
    static std::int64_t GetEndTime();
    static bool IsEventOver(int version);
    static bool IsEventOver();
    static int GetHighestEndOfContentVersion();
    static bool IsLowOnTime();
    static std::string GetTimeRemaining();

    static void SaveEndOfContentVersionForFirstPlaythrough();
    /// Starts a new run when a later version than the saved one is open.
    static bool UpdateEndOfContentVersion();
    static LevelMap GenerateShuffledLevelMap();
    /// The coins of the keys beyond the last opened chest, once a version has ended; true when it handled the end.
    static bool CheckShowEndOfContentFinished();
    /// Coins that the end of the saved version pays for `keys` keys.
    static int CoinsForKeys(int keys);
    /// The level of the challenge's list that challenge level `level` plays, from 1.
    static int LevelToPlay(int level);
    /// At every room set-up: the challenge's popup when there is news, the end of a version, or the time warning.
    static void CheckShowEndOfContentPopup();
    /// Forgets the cached replay map, as a new launch does.
    static void Reset();

private:
    static inline std::optional<LevelMap> replayMap;
    /// By row id.
    static inline std::map<std::string, std::int64_t, std::less<>> endTimes;
};
