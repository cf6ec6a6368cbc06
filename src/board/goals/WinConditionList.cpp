#include "board/goals/WinConditionList.h"

#include "engine/Engine.h"

REGISTER_TYPE(WinConditionList, Component);

void WinConditionList::Add(AbstractWinCondition& goal) {
    goal.OnWinChecked.Subscribe(this, &WinConditionList::CheckWin);
    winConditions.emplace_back(goal);
}

bool WinConditionList::Check() const {
    return std::ranges::all_of(winConditions, [](const Ref<AbstractWinCondition>& goal) { return goal->Check(); });
}

void WinConditionList::CheckWin() {
    if (Check()) RaiseOnWinChecked();
}

void WinConditionList::Pause(bool pause) {
    for (const Ref<AbstractWinCondition>& goal : winConditions) goal->Pause(pause);
}
