/*
 * Compares the running score with a target and reports the win. From `OnStart` on, score changes
 * run `CheckWin`, which asks the virtual `Check`, so that subclasses bring their own condition but
 * share the reporting and the pause that follows it.
 */
#include "board/goals/WinScore.h"

#include "board/goals/LoseTimer.h"
#include "board/goals/ScoreSystem.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "localisation/Localization.h"

REGISTER_TYPE(WinScore, AbstractWinCondition);

namespace {

Ref<AbstractWinCondition> CreateGoal(SceneObject& object, const LevelData& /*level*/, const Token& token) {
    const Ref<WinScore> goal = object.AddComponent<WinScore>();
    goal->targetScore = token.Int(0);
    return goal;
}

const GrammarEntry scoreGoal{
    GoalRow{.rank = 16, .words = {"Score"}, .arguments = {Argument::Count}, .create = CreateGoal}};

}  // namespace

void WinScore::OnStart() {
    ScoreSystem::Instance()->OnScoreUpdated.Subscribe(this, &WinScore::CheckWin);
    // Subclasses report their own counts; with these subscriptions they would also signal slot 0
    // for destroyed tiles that they do not count.
    if (typeid(*this) == typeid(WinScore)) {
        Match3BoardGameLogic::Instance()->loseConditions->OnLoseChecked.Subscribe(this, &WinScore::CheckWin);
        Match3Tile::OnAnyTileDestroyed.Subscribe(this, &WinScore::ReportPoints);
    }
}

void WinScore::ReportPoints(NormalTile& tile) { RaiseOnStatusChanged(tile.WorldPosition(), 0); }

bool WinScore::IsCompleted(int /*index*/) const { return ScoreSystem::Instance()->Score() >= targetScore; }

std::string WinScore::GetNumberLeft(int /*index*/) const {
    // A score of 1200 for a target of 1000 shows as "1000 / 1000".
    return fmt::format("{} / {}", std::min(ScoreSystem::Instance()->Score(), targetScore), targetScore);
}

void WinScore::RaiseOnStatusChanged(Vec3 position, Ref<Match3BoardPiece> boardPiece, int index) {
    OnStatusChanged.Raise({position, std::move(boardPiece), index});
}

void WinScore::CheckWin() {
    // `Check` comes first, so its side effects happen even while the goal is paused.
    if (!Check() || IsPaused()) return;
    RaiseOnWinChecked();
    // Keeps later score changes from reporting the same win again.
    Pause(true);
}

bool WinScore::Check() {
    UpdateMinimumWinRequirement();
    return ScoreSystem::Instance()->Score() >= targetScore;
}

void WinScore::UpdateMinimumWinRequirement() {
    // Keeps the amount from the first time the target is seen as reached: with 5 left then, it
    // stays 5. Without an amount, -1 is stored and the next call tries again.
    if (cachedRemainingPlayAmount >= 0 || ScoreSystem::Instance()->Score() < targetScore) return;
    cachedRemainingPlayAmount = Match3BoardGameLogic::Instance()->loseConditions->RemainingPlayAmount().value_or(-1);
}

std::string WinScore::GetObjectiveString() const {
    return Localization::Format("WIN_OBJECTIVE_COLOR_TILES", GetNumberTotal(0));
}

std::string WinScore::GetLevelType(const AbstractLoseCondition& limit) const {
    return dynamic_cast<const LoseTimer*>(&limit) ? "Clock" : "Score";
}
