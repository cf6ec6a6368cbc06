#include "playtest/Bot.h"

#include "board/goals/ScoreSystem.h"
#include "board/moves/BoardShuffleController.h"
#include "economy/GameManager.h"
#include "engine/widgets/Widgets.h"
#include "playtest/Sight.h"
#include "scenes/GameContext.h"

namespace {

constexpr float boredomSeconds = 4;

/// Differs from one state of the game to another, without drawing a number from it.
std::uint64_t SeedFromGame() {
    RandomSource copy = Random::Rules();
    return ~copy.Next();
}

bool IsInLevel() { return GameManager::IsInGame() || GameContext::Instance()->IsLoadingScene(); }

}  // namespace

std::optional<Bot::Kind> Bot::KindNamed(std::string_view name) {
    for (const Kind kind : EnumValues<Kind>()) {
        if (Strings::ToLower(EnumName(kind)) == name) return kind;
    }
    return std::nullopt;
}

Bot::Bot(Playtest& game, Kind kind) : game(game), kind(kind), random(SeedFromGame()), recklessness(random.Value()) {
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
    result.won = result.won || LevelSight::IsWon();
    return result;
}

void Bot::FollowLimit() {
    Event<>& onNewMove = LevelSight::Logic().loseConditions->OnNewMove;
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
    const int least = kind == Kind::Greedy ? best : std::min(best, 1);
    std::erase_if(swaps, [&](const RatedSwap& rated) { return rated.rating < least; });
    return swaps[random.Range(0, static_cast<int>(swaps.size()))].swap;
}

void Bot::MonkeyAround() {
    if (audit && LevelSight::TakesMoves()) audit->Check();
    const bool isBored = Time::Unscaled() - lastProgressTime > boredomSeconds;
    if (Chance(0.01f * recklessness)) {
        game.PressBack();
    } else if (Chance(isBored ? 0.4f : 0.05f * recklessness)) {
        TapAnyButton();
    } else if (Chance(0.25f)) {
        game.Tap(AnyPoint());
    } else if (Chance(0.3f) || !LevelSight::HasBoard()) {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        game.Drag(from, to, random.Range(0.05f, 0.4f));
    } else if (const std::optional<Swap> swap = ChooseSwap()) {
        LevelSight::Drag(game, *swap);
    }
    game.Step(random.Range(1, 20));
}

void Bot::TapAnyButton() {
    std::vector<Vec2> points;
    for (const Ref<Widget>& widget : FindComponents<Widget>()) {
        if (!EnabledComponent<Control>(widget->Object())) continue;
        if (const std::optional<Rect> part = Sight::VisiblePart(*widget)) points.push_back(part->Center());
    }
    if (points.empty()) return;
    const Vec2 point = points[random.Range(0, static_cast<int>(points.size()))];
    game.Tap(point);
    if (Chance(0.3f)) game.Tap(point);
}

Vec2 Bot::AnyPoint() {
    const float x = random.Value();
    const float y = random.Value();
    return Screen::Size() * Vec2{x, y};
}

void Bot::WatchProgress() {
    const int score = ScoreSystem::Instance() ? ScoreSystem::Instance()->Score() : 0;
    const std::string situation =
        fmt::format("{}, {} moves used, score {}", LevelSight::State(), result.movesUsed, score);
    if (std::exchange(lastSituation, situation) != situation) lastProgressTime = Time::Unscaled();
    if (Time::Unscaled() - lastProgressTime > Playtest::patienceSeconds) {
        throw Playtest::Hang(
            fmt::format("nothing moved the level on for {} s: {}", Playtest::patienceSeconds, situation));
    }
}
