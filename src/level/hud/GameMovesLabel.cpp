/*
 * Shows what is left of the level's lose condition and drives the low move warning. OnStart
 * follows either the timer or the moves, depending on whether the level has a move limit.
 * UpdateWarning reads loseMoves, so it may be called only on a level that has one.
 */
#include "level/hud/GameMovesLabel.h"

#include "board/goals/LoseTimer.h"
#include "board/goals/ScoreSystem.h"
#include "config/SonvardEvents.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "level/CurrentLevel.h"

REGISTER_TYPE(GameMovesLabel, Component);

void GameMovesLabel::Describe(TypeBuilder<GameMovesLabel>& type) {
    type.Field("animator", &GameMovesLabel::animator);
    type.Field("caption", &GameMovesLabel::caption);
}

void GameMovesLabel::OnStart() {
    if (!CurrentLevel::IsLoaded()) return;
    label = GetComponent<Label>();
    caption->SetText(CurrentLevel::Logic().loseConditions->GetStringUnit());
    loseMoves = CurrentLevel::MoveLimit();
    if (!loseMoves) {
        ShowLimit();
        LoseTimer::OnRemainingTimeChanged.Subscribe(this, &GameMovesLabel::ShowLimit);
        return;
    }
    OnMovesChanged();
    LoseMoves::OnRemainingMovesChanged.Subscribe(this, &GameMovesLabel::OnMovesChanged);
    // The game can end while the moves are still low, so the warning is worked out again at that
    // point.
    CurrentLevel::Logic().OnGameOver.Subscribe(this, &GameMovesLabel::UpdateWarning);
}

void GameMovesLabel::UpdateText(int value) const { label->SetText(ScoreSystem::FormatScore(value)); }

void GameMovesLabel::ShowLimit() const {
    const AbstractLoseCondition& limit = *CurrentLevel::Logic().loseConditions;
    const std::optional<int> amount = limit.RemainingPlayAmount();
    // A limit that has no plain number to give is shown by its own text instead.
    amount ? UpdateText(*amount) : label->SetText(limit.GetString());
}

void GameMovesLabel::OnMovesChanged() const {
    ShowLimit();
    UpdateWarning();
}

void GameMovesLabel::UpdateWarning() const {
    constexpr int movesAtWarningSound = 4;
    const int moves = loseMoves->RemainingMoves();
    // With a threshold of 6, the moves from 5 down to 1 are low, and 0 is not.
    const bool isLow = moves > 0 && moves < ConfigManager::General().GetInt("MATCH3_LOW_MOVE_WARNING");
    animator->SetBool("Warning", isLow && !CurrentLevel::Logic().IsGameOver());
    if (moves == movesAtWarningSound) Sound::Post(GameConstants::SonvardEvents::LowWarning, Object());
}
