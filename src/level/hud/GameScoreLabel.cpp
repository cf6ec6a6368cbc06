/*
 * Copies the score's text into the label on start, on enabling and on each score update.
 */
#include "level/hud/GameScoreLabel.h"

#include "board/goals/ScoreSystem.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"

REGISTER_TYPE(GameScoreLabel, Component);

void GameScoreLabel::OnStart() {
    UpdateScore();
    ScoreSystem::Instance()->OnScoreUpdated.Subscribe(this, &GameScoreLabel::UpdateScore);
}

void GameScoreLabel::UpdateScore() const {
    // Without a score system the label keeps its text.
    if (const Ref<ScoreSystem> score = ScoreSystem::Instance()) GetComponent<Label>()->SetText(score->GetScoreString());
}
