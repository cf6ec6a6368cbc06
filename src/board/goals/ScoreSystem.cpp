/*
 * Keeps the score and a multiplier that a countdown routine sets back to 1. The countdown lives in
 * a shared field, which each destroyed tile refills, so the multiplier lasts while tiles keep
 * breaking.
 */
#include "board/goals/ScoreSystem.h"

#include "board/tiles/NormalTile.h"
#include "engine/Engine.h"

REGISTER_TYPE(ScoreSystem, Component);

void ScoreSystem::OnWake() {
    instance = this;
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, [this] { timeToWait = multiplierWait; });
}

void ScoreSystem::SetScore(int value) {
    score = value;
    OnScoreUpdated.Raise();
}

int ScoreSystem::AddScore(int newScore, bool multiplied) {
    SetScore(score + CalculateNewPoints(newScore, multiplied));
    return score;
}

int ScoreSystem::CalculateNewPoints(int newBasePoints, bool applyMultiplier) const {
    constexpr int bonusPerStep = 50;
    // The multiplier adds a flat bonus and does not scale the base: 100 points at multiplier 3
    // give 100 + 50 * 2 = 200.
    return newBasePoints + (applyMultiplier ? bonusPerStep * (multiplier - 1) : 0);
}

void ScoreSystem::IncreaseMultiplier() {
    SetMultiplier(multiplier + 1);
    // Ends the previous countdown; two at once would drain the shared time twice as fast.
    StopAllRoutines();
    StartRoutine(LetMultiplierLapse());
}

Routine ScoreSystem::LetMultiplierLapse() {
    timeToWait = multiplierWait;
    while (timeToWait > 0) {
        timeToWait -= Time::Delta();
        co_await NextFrame{};
    }
    multiplier = 1;
}

void ScoreSystem::ResetMultiplier() {
    multiplier = 1;
    StopAllRoutines();
}

void ScoreSystem::Reset() {
    score = 0;
    timeToWait = 0;
    ResetMultiplier();
}
