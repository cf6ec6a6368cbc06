#pragma once

#include "board/BoardHost.h"

/// Answers the board's questions from the player's state and the level's flow.
class LevelHost : public BoardHost {
public:
    std::shared_ptr<const LevelData> CurrentLevelData() override;
    void UsePowerups(BoardPowerup powerup) override;
    int NumTokens(LimitBooster booster) override;
    bool IsLevelCompletedBannerShown() override;
    bool IsInTutorial() override;
};
