#pragma once

#include <string>

#include "engine/world/Component.h"

/// The level's score, and the multiplier that rises with each batch of a cascade and lapses when the board goes quiet.
class ScoreSystem : public Component {
public:
    static Ref<ScoreSystem> Instance() { return instance; }
    static std::string FormatScore(int value) { return std::to_string(value); }

    Event<> OnScoreUpdated;

    int Score() const { return score; }
    void SetScore(int value);
    std::string GetScoreString() const { return FormatScore(score); }
    /// Answers the new score.
    int AddScore(int newScore, bool multiplied);
    int CalculateNewPoints(int newBasePoints, bool applyMultiplier) const;

    int Multiplier() const { return multiplier; }
    void SetMultiplier(int value) { multiplier = std::min(value, maxMultiplier); }
    void IncreaseMultiplier();
    void ResetMultiplier();
    /// Without raising `OnScoreUpdated`.
    void Reset();

private:
    static constexpr int maxMultiplier = 10;
    static constexpr float multiplierWait = 2;

    void OnWake() override;
    Routine LetMultiplierLapse();

    static inline Ref<ScoreSystem> instance;

    int score = 0;
    int multiplier = 1;
    float timeToWait = 0;
};
