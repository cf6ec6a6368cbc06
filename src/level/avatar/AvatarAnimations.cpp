/*
 * Turns events of the board, the move limit and the timer into triggers on the character's
 * animator. Destroyed tiles and matches add up in turn until a threshold brings one cheer, and a
 * stable board clears the counts for the next. Each frame also runs down a timer that asks for the
 * player's attention, and steps through the idle animations. A trigger played through
 * PlayAnimation restarts that timer.
 */
#include "level/avatar/AvatarAnimations.h"

#include "board/goals/LoseMoves.h"
#include "board/goals/LoseTimer.h"
#include "board/tiles/NormalTile.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(AvatarAnimations, Component);

namespace {

constexpr char baseState[] = "Base";
constexpr float suspenseSeconds = 15;

bool IsGameOver() {
    const Ref<Match3BoardGameLogic> board = Match3BoardGameLogic::Instance();
    // With no board, the game counts as not over.
    return board && board->IsGameOver();
}

}  // namespace

void AvatarAnimations::Describe(TypeBuilder<AvatarAnimations>& type) {
    type.Field("characterAnimator", &AvatarAnimations::characterAnimator)
        .Field("loseAnimation", &AvatarAnimations::loseAnimation)
        .Field("idleSequence", &AvatarAnimations::idleSequence);
}

void AvatarAnimations::OnWake() {
    instance = this;
    RestartAttentionTimer();
}

void AvatarAnimations::OnStart() {
    if (characterAnimator) characterAnimator->SetInteger(IDLE_VAR_NAME, 1);
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, &AvatarAnimations::OnTileDestroyed);
    Match3BoardGameLogic::OnDestroyLastFoundMatches.Subscribe(this, &AvatarAnimations::OnMatchesDestroyed);
    // Clears animWasTriggered along with the counts, which is what allows the next cheer.
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, [this] { turn = {}; });
    Match3BoardGameLogic::OnAcceptOfferEvent.Subscribe(this, [this] { PlayAnimation(RESUME_TRIGGER); });
    LoseMoves::OnRemainingMovesChanged.Subscribe(this, &AvatarAnimations::OnMovesChanged);
    LoseTimer::OnRemainingTimeChanged.Subscribe(this, &AvatarAnimations::OnTimeChanged);
    if (const Ref<Match3BoardGameLogic> board = Match3BoardGameLogic::Instance()) {
        board->OnLoseFinished.OnEventRaised.Subscribe(this, [this] { OnLevelLost(); });
    }
}

void AvatarAnimations::OnFrame() {
    timeGetAttention -= Time::Delta();
    // PlayAnimation sets the timer back, so this comes once per idle period. After the game is
    // over the call does nothing, and the timer runs on below zero.
    if (timeGetAttention < 0) PlayGetAttentionAnimation();
    // The test for an empty sequence also keeps ChooseIdle from taking a remainder by zero.
    if (characterAnimator && !idleSequence.empty()) ChooseIdle();
}

void AvatarAnimations::PlayAnimation(const std::string& name) {
    if (!characterAnimator) return;
    characterAnimator->SetTrigger(name);
    RestartAttentionTimer();
}

void AvatarAnimations::PlayGetAttentionAnimation() {
    if (!IsGameOver()) PlayAnimation(GETATTENTION_TRIGGER);
}

void AvatarAnimations::PlayCascadeAnimation() {
    if (IsGameOver()) return;
    PlayAnimation(CASCADE);
    OnCascade.Raise();
}

void AvatarAnimations::RestartAttentionTimer() {
    timeGetAttention = ConfigManager::General().GetFloat("MATCH3_IDLE_TIME");
}

/// Each return to the base state picks the next idle, but only once the last pick has been played.
void AvatarAnimations::ChooseIdle() {
    const std::string& state = characterAnimator->CurrentStateName();
    // With idleSequence {1, 3} and index 0, the base state moves the index to 1 and sets Idle to
    // 3; the next pick wraps round to 1. canChangeIdle then blocks further picks while the
    // animator is still in the base state.
    if (canChangeIdle && state == baseState) {
        currentIndexSequence = (currentIndexSequence + 1) % idleSequence.size();
        characterAnimator->SetInteger(IDLE_VAR_NAME, idleSequence[currentIndexSequence]);
        canChangeIdle = false;
    } else if (!canChangeIdle && state != previousState && IsIdleState(state)) {
        // An idle state newly entered counts as the pick being played, and opens the way for the
        // next one.
        canChangeIdle = true;
    } else {
        previousState = state;
    }
}

bool AvatarAnimations::IsIdleState(const std::string& state) const {
    // The state's name is the variable's name with the number behind it, so 3 stands for "Idle3".
    return std::ranges::any_of(idleSequence, [&](int idle) { return state == IDLE_VAR_NAME + std::to_string(idle); });
}

void AvatarAnimations::Encourage() {
    // Set even when the game is over and the cheer is then skipped, so the turn's one chance is
    // used up either way.
    turn.animWasTriggered = true;
    PlayCascadeAnimation();
}

void AvatarAnimations::OnTileDestroyed(NormalTile& tile) {
    RestartAttentionTimer();
    // Withdraws a call for attention that the animator has not acted on yet, now that something is
    // happening on the board.
    if (characterAnimator) characterAnimator->ResetTrigger(GETATTENTION_TRIGGER);
    if (turn.animWasTriggered) return;

    if (Match3BoardGameLogic::Instance()->winConditions->IsTargetTile(tile)) ++turn.numberOfTiles;
    // A tile can raise both counts, if it is a target of the goals and also neither plain nor a
    // trigger tile.
    if (!tile.IsPlain() && !tile.IsTriggerTile()) ++turn.numberOfBlockerTiles;
    const ConfigData& general = ConfigManager::General();
    // A trigger tile brings the cheer at once, whatever the counts are.
    if (tile.IsTriggerTile() || turn.numberOfTiles >= general.GetInt("MATCH3_ENCOURAGE_TILES") ||
        turn.numberOfBlockerTiles >= general.GetInt("MATCH3_ENCOURAGE_BLOCKER")) {
        Encourage();
    }
}

void AvatarAnimations::OnMatchesDestroyed() {
    if (turn.animWasTriggered) return;
    if (++turn.numberOfCascade >= ConfigManager::General().GetInt("MATCH3_ENCOURAGE_CASCADE")) Encourage();
}

void AvatarAnimations::OnMovesChanged(LoseMoves& limit) {
    const ConfigData& general = ConfigManager::General();
    const int moves = limit.RemainingMoves();
    // Compared for equality, so the character worries at these two counts and not at each move
    // below them.
    if (moves == general.GetInt("MATCH3_SUSPENSE_MOVE") || moves == general.GetInt("MATCH3_SUSPENSE_MOVE_2")) {
        PlayAnimation(SUSPENSE);
    }
}

void AvatarAnimations::OnTimeChanged(LoseTimer& limit) {
    // Unlike the moves, this holds for each change of the time from 15 down, and sets the trigger
    // again each time.
    if (limit.RemainingTime() <= suspenseSeconds) PlayAnimation(SUSPENSE);
}

void AvatarAnimations::OnLevelLost() {
    PlayLoseAnimation();
    if (loseAnimation) {
        CallAfter(loseAnimation->Length(), [this] { NotifyLoseAnimationEnded(); });
    } else {
        // Without a clip the end is announced at once, so that listeners waiting for it still hear
        // of it.
        NotifyLoseAnimationEnded();
    }
}
