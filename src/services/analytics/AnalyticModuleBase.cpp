/*
 * Turns the present game situation and save into short texts and numbers for reports. Nothing is
 * kept between calls: the helpers that describe the player's position take a new GameSituation
 * each time, so an answer holds only for the moment of the call.
 */
#include "services/analytics/AnalyticModuleBase.h"

#include "save/SaveManager.h"
#include "services/GameSituation.h"

REGISTER_TYPE(AnalyticModuleBase, Component);

std::string AnalyticModuleBase::GetWhereWeAre() {
    const GameSituation situation = GameSituation::Current();
    return situation.isInLevel ? EnumName(situation.levelScreen) : situation.lastCastleSceneName;
}

int AnalyticModuleBase::GetAnalyticsLevel() { return GameSituation::Current().currentLevelNum; }

std::string AnalyticModuleBase::GetAnalyticsLevelContext() {
    const GameSituation situation = GameSituation::Current();
    switch (situation.levelContext) {
        case GameSituation::LevelContext::Event: return "Event_" + situation.eventInstanceId;
        case GameSituation::LevelContext::EndOfContent: return "EndOfContent";
        default: return situation.lastCastleSceneName;
    }
}

std::string AnalyticModuleBase::GetLevelName(int level) { return fmt::format("level_{:04}", level); }

std::string AnalyticModuleBase::GetEOCLevelName(int level) { return "b_" + GetLevelName(level); }

std::string AnalyticModuleBase::GetCurrentLevelName() { return GetLevelName(GameSituation::Current().playerLevel); }

std::string AnalyticModuleBase::GetValueBucket(int value, int size) {
    // Division drops the remainder, so with size 5 a value of 7 gives 5 * (1 + 1) = 10, and 10
    // itself moves on to 15. The 64-bit step keeps values near the int limit from overflowing, and
    // the test for 0 avoids a division by zero.
    return std::to_string(size == 0 ? 0 : size * (std::int64_t{value} / size + 1));
}

std::string AnalyticModuleBase::GetCurrentLevelBucket(int size) {
    return GetValueBucket(GameSituation::Current().playerLevel, size);
}

std::string AnalyticModuleBase::GetLaunchType() {
    return SaveManager::Instance()->IsNewSave() ? "first_launch" : "normal_launch";
}
