#pragma once

#include <memory>

class LevelData;

/// The boosters that are placed on the board before play.
enum class BoardPowerup { ColorBomb, Directional, Bomb };

/// The boosters that extend a level's limit.
enum class LimitBooster { Snowball, Hourglass };

/// All that the board asks of the game around it; the newest host alive is the one that is asked.
class BoardHost {
public:
    BoardHost();
    virtual ~BoardHost();
    BoardHost(const BoardHost&) = delete;
    BoardHost& operator=(const BoardHost&) = delete;

    /// Throws if there is none.
    static BoardHost& Current();

    /// The level to build.
    virtual std::shared_ptr<const LevelData> CurrentLevelData() = 0;
    /// Takes one from the player's stock.
    virtual void UsePowerups(BoardPowerup powerup) = 0;

    /// How many the player holds.
    virtual int NumTokens(LimitBooster booster) = 0;
    /// The free fall waits for the banner to go.
    virtual bool IsLevelCompletedBannerShown() = 0;
    /// Hints wait for the tutorial to end.
    virtual bool IsInTutorial() = 0;
};
