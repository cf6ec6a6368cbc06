/*
 * Holds what special tiles share: going off unprompted, now or after a delay, and giving up their
 * cell without going off.
 */
#include "board/tiles/TriggerTile.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "services/platform/HapticFeedback.h"

REGISTER_TYPE(TriggerTile, NormalTile);

Routine TriggerTile::DelayedTileRelease(float time) {
    SetModelActive(false);
    co_await Seconds{time};
    LeaveCell();
}

// The same call that `Match3BoardGameLogic` makes for a swap that matches; for a combination it
// makes none.
void TriggerTile::SpendMove() { Match3BoardGameLogic::Instance()->loseConditions->NewMove(); }

void TriggerTile::Vibrate() { HapticFeedback::Instance()->Trigger(HapticFeedback::FeedbackType::ImpactLight); }

void TriggerTile::FireByItself() {
    Destroy();
    Match3BoardGameLogic::Instance()->TryCheckStableBoard();
}

Routine TriggerTile::FireAfter(float time) {
    co_await Seconds{time};
    FireByItself();
}

void TriggerTile::Fizzle() {
    SetModelActive(false);
    LeaveCell();
}
