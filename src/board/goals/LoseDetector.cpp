/*
 * Picks the booster that matches the kind of limit, Snowball for moves and Hourglass for time, and
 * checks that none is left. It does not ask whether the limit has been reached, and any other
 * limit answers false.
 */
#include "board/goals/LoseDetector.h"

#include "board/BoardHost.h"
#include "board/goals/LoseMoves.h"
#include "board/goals/LoseTimer.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"

REGISTER_TYPE(LoseDetector, Component);

bool LoseDetector::CompletelyLost() const {
    const Ref<AbstractLoseCondition> limit = Match3BoardGameLogic::Instance()->loseConditions;
    if (limit.Is<LoseMoves>()) return BoardHost::Current().NumTokens(LimitBooster::Snowball) <= 0;
    return limit.Is<LoseTimer>() && BoardHost::Current().NumTokens(LimitBooster::Hourglass) <= 0;
}
