/*
 * Runs the hint cycle: a stable board starts a delayed routine, the routine searches for a move
 * and puts an effect on each of its tiles, and the start of the next board check cancels both. The
 * move itself stays in possibleMatchesFinder, so enabling the controller again can show it without
 * a new search. matchHintVisible keeps effects from being added twice.
 */
#include "board/moves/PossibleMatchesController.h"

#include "board/BoardHost.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"

REGISTER_TYPE(PossibleMatchesController, Component);

void PossibleMatchesController::Describe(TypeBuilder<PossibleMatchesController>& type) {
    type.Field("hintEffectTemplate", &PossibleMatchesController::hintEffectTemplate)
        .Field("showNextHintDelay", &PossibleMatchesController::showNextHintDelay);
}

void PossibleMatchesController::OnStart() {
    Log::Info("[PossibleMatchesController] Registered to OnStableBoardCheckingStatusChanged...");
    Match3BoardGameLogic::OnStableBoardCheckingStatusChanged.Subscribe(
        this, &PossibleMatchesController::OnStableBoardCheckingStatusChangedEvent);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &PossibleMatchesController::OnStableBoardEvent);
    possibleMatchesFinder.SetBoard(Match3BoardGameLogic::Instance()->matchesFinder.Board());
    if (!possibleMatchesFinder.Board()) {
        Log::Error(
            "[PossibleMatchesController] possibleMatchesFinder.Board was not initialized succesfully! It's NULL!");
    }
}

void PossibleMatchesController::OnDestroy() {
    hintEffects.clear();
    Log::Info("[PossibleMatchesController] Unregistered from OnStableBoardCheckingStatusChanged...");
    Match3BoardGameLogic::OnStableBoardCheckingStatusChanged.Unsubscribe(
        this, &PossibleMatchesController::OnStableBoardCheckingStatusChangedEvent);
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &PossibleMatchesController::OnStableBoardEvent);
}

void PossibleMatchesController::OnEnable() {
    Log::Warning("[PossibleMatchesController] Controller enabled...");
    if (possibleMatchesFinder.Board() && !nextHintDisplay && !BoardShuffleController::IsReshuffling() &&
        !Match3BoardGameLogic::Instance()->IsCheckingStableBoard()) {
        ShowLastFoundHint();
    }
}

void PossibleMatchesController::SetEnabledCount(int value) {
    // Only the top is capped. Two holders take the count from 1 to 0 to -1; the first release
    // gives 0 and hints stay off, the second gives 1 and they return.
    enabledCount = std::min(value, 1);
    SetEnabled(value > 0);
}

void PossibleMatchesController::OnStableBoardEvent() {
    if (!nextHintDisplay) nextHintDisplay = StartRoutine(ShowNextHintAfterDelay(showNextHintDelay));
}

void PossibleMatchesController::OnStableBoardCheckingStatusChangedEvent(bool isBoardStableChecking) {
    // Only the start of a check matters. The wait is stopped too, or a hint could appear while the
    // check runs.
    if (!isBoardStableChecking) return;
    nextHintDisplay.Stop();
    HideLastFoundHint();
}

Routine PossibleMatchesController::ShowNextHintAfterDelay(float delay) {
    // With a delay of 4 and a hold that ends at 5.2 seconds, the tests fall at about 4, 4.5, 5 and
    // 5.5, and the search runs after the last. Searching that late makes the move fit the board as
    // it is then.
    constexpr float waitPollTime = 0.5f;
    co_await Seconds{delay};
    while (IsHeldBack()) co_await Seconds{waitPollTime};
    if (possibleMatchesFinder.FindFirstPossibleMatch()) ShowLastFoundHint();
}

bool PossibleMatchesController::IsHeldBack() const {
    return !IsEnabled() || Match3BoardGameLogic::Instance()->IsGameOver() || BoardShuffleController::IsReshuffling() ||
           BoardHost::Current().IsInTutorial();
}

void PossibleMatchesController::ShowLastFoundHint() {
    const TileList& move = possibleMatchesFinder.FoundPossibleMatch();
    if (matchHintVisible || move.empty()) return;
    matchHintVisible = true;
    // A tile of the stored move is gone, so the move is out of date: a board check is requested
    // and no effects are placed. The flag stays set until HideLastFoundHint.
    if (std::ranges::any_of(move, std::logical_not{})) {
        Match3BoardGameLogic::Instance()->TryCheckStableBoard();
        return;
    }
    for (const Ref<NormalTile>& tile : move) {
        const Ref<SceneObject> effect = Instantiate(hintEffectTemplate, tile->BoardPiece()->Object());
        effect->SetLocalPosition(Axis::back);
        effect->SetLocalScale(Vec3(1));
        hintEffects.push_back(effect);
    }
}

void PossibleMatchesController::HideLastFoundHint() {
    matchHintVisible = false;
    // The member is emptied before anything is destroyed, so a repeated call finds nothing to do;
    // effects that have already gone are skipped.
    for (const Ref<SceneObject>& effect : std::exchange(hintEffects, {}))
        if (effect) effect->Destroy();
}
