#pragma once

#include "board/goals/AbstractWinCondition.h"

/// A level's goals, which reports the win when all are met.
class WinConditionList : public Component {
public:
    Event<> OnWinChecked;

    void Add(AbstractWinCondition& goal);
    const std::vector<Ref<AbstractWinCondition>>& WinConditions() const { return winConditions; }

    /// True for no goals at all.
    bool Check() const;
    void CheckWin();
    /// Reports the win without asking the goals.
    void RaiseOnWinChecked() { OnWinChecked.Raise(); }
    void Pause(bool pause);

private:
    std::vector<Ref<AbstractWinCondition>> winConditions;
};
