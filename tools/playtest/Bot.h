#pragma once

#include "playtest/BoardAudit.h"
#include "playtest/MoveFinder.h"
#include "playtest/RandomFingers.h"

/// Plays the running level with its fingers alone, and throws `Playtest::Hang` if it cannot get on.
class Bot : public Tracked {
public:
    /// `Greedy` takes the best swap that it sees and `Random` any that matches; both wait for the board, and stop at
    /// the level's result. `Monkey` touches anything at any moment, until it has found its way out of the level.
    NAMED_MEMBER_ENUM(Kind, Greedy, Random, Monkey);

    struct Result {
        bool won = false;
        int movesUsed = 0;
    };

    /// By its name in lower case.
    static std::optional<Kind> KindNamed(std::string_view name);

    Bot(Playtest& game, Kind kind);

    /// Has the board checked whenever it is at rest.
    void EnableAudit() { audit.emplace(); }
    Result Play();

private:
    void FollowLimit();
    void CountMove();
    void PlayTurn();
    std::optional<Swap> ChooseSwap();
    void MonkeyAround();
    void WatchProgress();

    Playtest& game;
    Kind kind;
    RandomFingers fingers;
    std::optional<BoardAudit> audit;
    Result result;
    /// Tried since the last move was spent.
    std::vector<Swap> refused;
    /// How readily this monkey presses what would end its level.
    float recklessness;

    std::string lastSituation;
    double lastProgressTime = Time::Unscaled();
};
