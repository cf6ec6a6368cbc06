/*
 * Counts the shuffle reports without a match; on reaching maxTries it sends the event, switches
 * the shuffle controller off, and then listens for the tile loss that switches it on again.
 */
#include "board/moves/NoMoreMovesDetector.h"

#include "board/moves/BoardShuffleController.h"
#include "engine/Engine.h"

REGISTER_TYPE(NoMoreMovesDetector, Component);

void NoMoreMovesDetector::Describe(TypeBuilder<NoMoreMovesDetector>& type) {
    type.Field("maxTries", &NoMoreMovesDetector::maxTries)
        .Field("targetFsm", &NoMoreMovesDetector::targetFsm)
        .Field("fsmEvent", &NoMoreMovesDetector::fsmEvent);
}

void NoMoreMovesDetector::OnStart() {
    BoardShuffleController::OnBoardShuffleWithMatch.Subscribe(this, &NoMoreMovesDetector::OnBoardShuffleWithMatch);
}

void NoMoreMovesDetector::OnBoardShuffleWithMatch(bool hasMatch) {
    // With maxTries 3, the third failure in a row acts. OnAnyTileDestroyed leaves the count alone,
    // so one more failure after it (4) acts at once.
    tries = hasMatch ? 0 : tries + 1;
    if (tries < maxTries) return;
    if (targetFsm) targetFsm->SendMessage("SendFsmEvent", fsmEvent);
    BoardShuffleController::Instance()->SetEnabled(false);
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, &NoMoreMovesDetector::OnAnyTileDestroyed);
}

void NoMoreMovesDetector::OnAnyTileDestroyed() {
    Match3Tile::OnAnyTileDestroyed.UnsubscribeAll(this);
    BoardShuffleController::Instance()->SetEnabled(true);
}
