#pragma once

#include "board/goals/AbstractLoseCondition.h"

/// Limits a level to a number of moves.
class LoseMoves : public AbstractLoseCondition {
public:
    static inline Event<LoseMoves&> OnRemainingMovesChanged;

    int StartMoves() const { return startMoves; }
    void SetStartMoves(int value) { startMoves = value; }
    int RemainingMoves() const { return remainingMoves; }
    void SetRemainingMoves(int value);

    bool Check() override { return !won && remainingMoves <= 0; }
    void NewMove() override;
    void DoWin() override { won = true; }
    std::optional<int> RemainingPlayAmount() const override { return remainingMoves; }

    std::string GetString() const override;
    std::string GetStringUnit() const override { return GetString(); }
    std::string GetStringValue() const override { return std::to_string(remainingMoves); }
    std::string GetLoseString() const override { return GetString(); }
    void AcceptOffer(int packIndex) override { SetRemainingMoves(remainingMoves + GetOffer(packIndex)); }

protected:
    void OnWake() override { SetRemainingMoves(startMoves); }

private:
    int startMoves = 0;
    int remainingMoves = 0;
    bool won = false;
};

/// A moves limit that lets the last move play out before it reports, so that moves gained meanwhile save the level.
class LoseMovesWaitingStableBoard : public LoseMoves {
public:
    bool Check() override { return LoseMoves::Check() && !waitingForStableBoard; }
    void NewMove() override;

protected:
    /// What the limit does to the board before it waits for the board to settle.
    virtual void PrepareBoard() {}

private:
    Routine ReportOnceStable();

    bool waitingForStableBoard = false;
};

/// The same, but it has the board checked afresh rather than trusting the move to have disturbed it.
class LoseMovesSnowBall : public LoseMovesWaitingStableBoard {
private:
    void PrepareBoard() override;
};
