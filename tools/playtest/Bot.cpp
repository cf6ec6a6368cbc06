/*
 * Plays a running level to its end, one touch or swap at a time. Play repeats a turn that depends
 * on the kind of bot, then notes a win and looks for progress, and a hang is thrown when none
 * comes for too long. Game events work alongside this loop: a spent move is counted and, like a
 * reshuffle, empties the list of swaps already tried.
 */
#include "playtest/Bot.h"

#include "board/goals/ScoreSystem.h"
#include "board/moves/BoardShuffleController.h"
#include "economy/GameManager.h"
#include "scenes/GameContext.h"

namespace {

constexpr float boredomSeconds = 4;

// Loading counts as being in the level, so a monkey that sets off a scene load keeps playing until
// the load has led somewhere else.
bool IsInLevel() { return GameManager::IsInGame() || GameContext::Instance()->IsLoadingScene(); }

}  // namespace

std::optional<Bot::Kind> Bot::KindNamed(std::string_view name) {
    for (const Kind kind : EnumValues<Kind>()) {
        // Only the enum's side is lowered, so "greedy" is found and "Greedy" gives nullopt.
        if (Strings::ToLower(EnumName(kind)) == name) return kind;
    }
    return std::nullopt;
}

Bot::Bot(Playtest& game, Kind kind) : game(game), kind(kind), fingers(game), recklessness(fingers.Dice().Value()) {
    // A monkey may retry, which brings a new limit.
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &Bot::FollowLimit);
    BoardShuffleController::OnBoardShuffleFinished.Subscribe(this, [this] { refused.clear(); });
}

Bot::Result Bot::Play() {
    if (!LevelSight::HasBoard()) throw std::runtime_error("no level is running");
    FollowLimit();
    while (!game.HasQuit() && (kind == Kind::Monkey ? IsInLevel() : !LevelSight::IsOver())) {
        if (kind == Kind::Monkey) {
            MonkeyAround();
        } else {
            PlayTurn();
        }
        result.won = result.won || LevelSight::IsWon();
        WatchProgress();
    }
    // Covers a level that was already won when Play was called, for which the loop body never ran.
    result.won = result.won || LevelSight::IsWon();
    return result;
}

void Bot::FollowLimit() {
    Event<>& onNewMove = LevelSight::Logic().loseConditions->OnNewMove;
    // Unsubscribing first keeps a move from being counted twice when the same limit is followed
    // again.
    onNewMove.Unsubscribe(this, &Bot::CountMove);
    onNewMove.Subscribe(this, &Bot::CountMove);
}

void Bot::CountMove() {
    ++result.movesUsed;
    refused.clear();
}

void Bot::PlayTurn() {
    LevelSight::AwaitStable(game);
    if (LevelSight::IsOver()) return;
    if (audit) audit->Check();
    if (const std::optional<Swap> swap = ChooseSwap()) {
        // Noted before the drag, because a move spent during it empties the list through
        // CountMove. What stays in the list is therefore swaps that cost no move.
        refused.push_back(*swap);
        LevelSight::Drag(game, *swap);
    } else {
        refused.clear();
        game.Wait(1);
    }
}

/// With no match in sight it tries the other swaps, in case a feature makes a move of one.
std::optional<Swap> Bot::ChooseSwap() {
    std::vector<RatedSwap> swaps = FindSwaps(LevelSight::Logic());
    std::erase_if(swaps, [&](const RatedSwap& rated) { return std::ranges::count(refused, rated.swap) > 0; });
    if (swaps.empty()) return std::nullopt;

    const int best = std::ranges::max(swaps, {}, &RatedSwap::rating).rating;
    // With ratings 0, 1 and 3, Greedy keeps only the 3, while Random keeps 1 and 3. If all are 0,
    // both keep every swap.
    const int least = kind == Kind::Greedy ? best : std::min(best, 1);
    std::erase_if(swaps, [&](const RatedSwap& rated) { return rated.rating < least; });
    return fingers.Pick(swaps).swap;
}

void Bot::MonkeyAround() {
    if (audit && LevelSight::TakesMoves()) audit->Check();
    const bool isBored = Time::Unscaled() - lastProgressTime > boredomSeconds;
    // Each chance is drawn only if those before it failed. At recklessness 0 and not bored, 25% of
    // turns tap anywhere, 30% of the other 75% drag, and about 52% are left for a swap.
    if (fingers.Chance(0.01f * recklessness)) {
        game.PressBack();
    } else if (fingers.Chance(isBored ? 0.4f : 0.05f * recklessness)) {
        fingers.TapAnyButton();
    } else if (fingers.Chance(0.25f)) {
        fingers.TapAnywhere();
    } else if (fingers.Chance(0.3f) || !LevelSight::HasBoard()) {
        // Choosing a swap reads the board, so without one the monkey always drags blindly here.
        fingers.DragAnywhere();
    } else if (const std::optional<Swap> swap = ChooseSwap()) {
        LevelSight::Drag(game, *swap);
    }
    game.Step(fingers.Dice().Range(1, 20));
}

void Bot::WatchProgress() {
    const int score = ScoreSystem::Instance() ? ScoreSystem::Instance()->Score() : 0;
    const std::string situation =
        fmt::format("{}, {} moves used, score {}", LevelSight::State(), result.movesUsed, score);
    // The exchange stores the new text and returns the old, so the timer restarts only when the
    // state, the moves used or the score has changed.
    if (std::exchange(lastSituation, situation) != situation) lastProgressTime = Time::Unscaled();
    if (Time::Unscaled() - lastProgressTime > Playtest::patienceSeconds) {
        throw Playtest::Hang(
            fmt::format("nothing moved the level on for {} s: {}", Playtest::patienceSeconds, situation));
    }
}
