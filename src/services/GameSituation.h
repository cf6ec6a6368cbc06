#pragma once

#include <optional>
#include <string>

#include "services/analytics/AnalyticModuleBase.h"

/// What the services need to know of the game above them: where the player is, and how far they have come.
struct GameSituation {
    enum class LevelContext { Default, EndOfContent, Event };

    /// Each higher module fills in the fields that it knows.
    static inline Event<GameSituation&> OnAsked;

    static GameSituation Current() {
        GameSituation situation;
        OnAsked.Raise(situation);
        return situation;
    }

    bool isInSplash = false;
    bool isInCastle = false;
    bool isInDoors = false;
    bool isInLevel = false;
    AnalyticModuleBase::Location levelScreen = AnalyticModuleBase::Location::InLevel;
    std::string lastCastleSceneName;

    int playerLevel = 0;
    LevelContext levelContext = LevelContext::Default;
    /// The level that is next in that context.
    int currentLevelNum = 0;
    std::string eventInstanceId;
    bool isPurchaseInProgress = false;
};
