/*
 * Holds a total and a found count, and answers the goal's questions from these two numbers. The
 * spawn events change them through the private handlers.
 */
#pragma once

#include "board/goals/WinScore.h"

class LayeredBoardPiece;

/// The goal of finding every statue that lies under the vines.
class WinCollectLions : public WinScore {
public:
    int NumLionsLeftToFind() const { return totalNumber - currentNumber; }
    void SetNumberTotal(int amount) { totalNumber = amount; }

    bool Check() override { return IsCompleted(0); }
    // Whole percent, rounded down: 1 of 3 gives 33. A total of 0 gives 0 to avoid dividing by it.
    int CalculateObjectiveProgress() const override { return totalNumber == 0 ? 0 : currentNumber * 100 / totalNumber; }
    std::string GetLoseReason() const override;
    std::string GetObjectiveString() const override;
    std::string GetLevelType(const AbstractLoseCondition&) const override { return "Lions"; }

    // A total of 0 counts as completed, so a board without statues does not block the win.
    bool IsCompleted(int) const override { return currentNumber >= totalNumber; }
    AssetRef<Sprite> GetThumbnail(int index) const override;
    std::string GetNumberLeft(int index) const override;
    int GetNumberTotal(int) const override { return totalNumber; }

private:
    void OnWake() override;
    void OnLionSpawnInit(int count);
    void OnLionSpawnLionFound(int remaining, LayeredBoardPiece& cell);

    int totalNumber = 0;
    int currentNumber = 0;
};
