#pragma once

#include "board/goals/LoseMoves.h"
#include "board/goals/WinConditionList.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"

/// Short ways to the level that is being played.
namespace CurrentLevel {

inline Match3BoardGameLogic& Logic() { return *Match3BoardGameLogic::Instance(); }
/// False if the board has refused the level; there are then no goals and no limit.
inline bool IsLoaded() { return Logic().HasLevel(); }
inline WinConditionList& Goals() { return *Logic().winConditions; }
/// Empty on a level that is not limited by moves.
inline Ref<LoseMoves> MoveLimit() { return Logic().loseConditions.As<LoseMoves>(); }
inline int MovesLeft() { return MoveLimit() ? MoveLimit()->RemainingMoves() : 0; }
/// The boosters that wait to be put on the board.
inline PowerupSelection& Boosters() { return Logic().powerups.selection; }

}  // namespace CurrentLevel
