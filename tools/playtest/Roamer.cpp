/*
 * Drives the game with random input until a span of game time is used up or an error is logged.
 * `Roam` repeats one cycle: `Act` draws a whim by weight, the whim works the screen, and `Rest`
 * lets some frames pass, with `places` looking after both. At the end of each outing it must also
 * find its way back to Play. Choices are drawn through `fingers`, so a roll added or dropped
 * shifts those that follow. `Restart` is both a whim and the answer to a game that has quit.
 */
#include "playtest/Roamer.h"

#include "economy/GameManager.h"
#include "engine/input/RawInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "playtest/Bot.h"
#include "playtest/LevelSight.h"
#include "playtest/WayToPlay.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "tutorials/TutoStep.h"

namespace {

// Counted in frames of the game, not in the machine's time.
constexpr float shortestOutingSeconds = 60;
constexpr float longestOutingSeconds = 300;

std::int64_t FramesIn(float seconds) { return RoundToInt(seconds / Playtest::frameSeconds); }

/// Left to chance, the monkey would leave before it had bought or won anything, and keep wiping the save.
float AppealOf(const SceneObject& button) {
    // A button without an entry weighs 1. With just Store, Rotate, Place and Sell to choose from,
    // the weights add up to 24, so Store is drawn 10 times in 24.
    static const std::map<std::string_view, float> appeal = {
        {"Confirm", 8},  {"Store", 10},  {"Sell", 4},    {"Rotate", 6},        {"Place", 4},    {"ShopButton", 4},
        {"Close", 0.5f}, {"Back", 0.5f}, {"Exit", 0.5f}, {"PlayButton", 0.5f}, {"Pause", 0.3f}, {"Reset", 0.2f},
    };
    const auto found = appeal.find(button.Name());
    return found == appeal.end() ? 1 : found->second;
}

bool CanPress(std::string_view name) {
    const auto isNamed = [&](const Sight::Target& button) { return button.object->Name() == name; };
    return std::ranges::any_of(Sight::UsableButtons(), isNamed);
}

/// All that must outlast a restart. Pickups count as collected, since those left lying are credited later.
std::string Possessions() {
    GameManager& player = *GameManager::Instance();
    // 100 coins in the purse and 20 on the ground read the same as 120 and 0, so crediting them
    // during a restart makes no difference.
    std::string text =
        fmt::format("level {}, {} coins, {} crystals", player.Level(), player.Coins() + player.GroundCoins(),
                    player.HardCurrency() + player.GroundCrystals());
    for (const auto powerup : EnumValues<GameManager::Powerups>()) {
        text += fmt::format(", {} {}", player.GetNumPowerups(powerup), EnumName(powerup));
    }
    // The texts are compared whole, so the items must come back in the same order too.
    for (const std::string& item : player.Rooms().ItemsOwned()) text += ", " + item;
    return text + fmt::format(", worth {}", player.Rooms().CalculateOwnedItemSoftCurrencyValue());
}

// Rolls a point along the weights laid end to end: with 45, 3 and 3, a roll of 46 leaves 1 after
// the first and -2 after the second, which is picked. An item that weighs 0 can't take `left`
// below 0, so the loop passes it over. `items` must not be empty and must outlive the answer,
// which refers into it.
template <class Items, class Weigh>
const auto& PickByWeight(RandomSource& random, const Items& items, Weigh weigh) {
    float total = 0;
    for (const auto& item : items) total += weigh(item);
    float left = random.Range(0.0f, total);
    for (const auto& item : items) {
        left -= weigh(item);
        if (left < 0) return item;
    }
    // Reached when the roll is the whole total, or when rounding leaves a little over.
    return *std::rbegin(items);
}

}  // namespace

// The time is checked only between acts, so a long one, such as a whole level, can overrun
// `seconds`.
void Roamer::Roam(float seconds) {
    game.AwaitPlayer();
    const std::int64_t end = game.Frame() + FramesIn(seconds);
    while (game.Frame() < end) {
        const float outing = fingers.Dice().Range(shortestOutingSeconds, longestOutingSeconds);
        // The last outing is cut short at `end`, but the way back to Play is still tried after it.
        for (const auto turnBack = std::min(end, game.Frame() + FramesIn(outing)); game.Frame() < turnBack;) {
            Act();
            places.Look();
            Rest();
            // Catches what came up or went away during the rest.
            places.Look();
            // Leaves at once, so that neither a restart nor the way to Play runs on top of the
            // error.
            if (game.ErrorCount() > 0) return;
            if (game.HasQuit()) Restart();
        }
        Log::Info("[Roamer] frame {}: back to Play", game.Frame());
        FindWayToPlay(game);
        ++returns;
    }
}

void Roamer::Act() {
    static constexpr Whim whims[] = {
        {"a button", 45, &Roamer::PressButton},
        {"two buttons at once", 3, &Roamer::PressTwoButtons},
        {"a button held", 3, &Roamer::HoldButton},
        {"any button that shows", 6, &Roamer::TapAnyButton},
        {"a tap", 8, &Roamer::TapAnywhere},
        {"a drag", 10, &Roamer::DragAnywhere},
        {"a tap on a thing", 7, &Roamer::TapThing},
        {"carrying a thing", 12, &Roamer::CarryThing},
        {"a swipe and a tap", 5, &Roamer::SwipeAndTap},
        {"rearranging", 30, &Roamer::Rearrange},
        {"a pinch", 2, &Roamer::Pinch},
        {"back", 3, &Roamer::PressBack},
        {"suspend", 1, &Roamer::Suspend},
        {"restart", 0.2f, &Roamer::Restart},
        {"the level in earnest", 10, &Roamer::PlayLevel},
        {"answering the lesson", 40, &Roamer::AnswerLesson},
        {"another room", 4, &Roamer::GoToAnotherRoom},
    };
    // Outside a lesson the weights add up to 149.2, so a restart comes about once in 746 acts. In
    // a lesson they add up to 189.2, and answering takes about a fifth of the acts.
    const Whim& whim = PickByWeight(fingers.Dice(), whims, [this](const Whim& one) { return WeightOf(one); });
    // Logged before the whim acts, so that if it throws, the last such line names it.
    Log::Info("[Roamer] frame {}: {}", game.Frame(), whim.name);
    (this->*whim.act)();
}

float Roamer::WeightOf(const Whim& whim) const {
    // Only while a lesson speaks; else the monkey would lose most of its time doing nothing.
    if (whim.act == &Roamer::AnswerLesson) return LessonUnderWay() ? whim.weight : 0;
    return whim.weight;
}

void Roamer::Rest() {
    // The bound is 3 frames in 40% of rests, 25 in 54% (0.6 × 0.9) and 150 in the other 6%.
    const int longest = fingers.Chance(0.4f) ? 3 : fingers.Chance(0.9f) ? 25 : 150;
    game.Step(fingers.Dice().Range(0, longest));
}

void Roamer::PressButton() {
    if (const std::optional<Vec2> point = ChooseButton()) {
        fingers.Tap(*point);
    } else {
        // It may be a room under its dust.
        fingers.DragAnywhere();
    }
}

void Roamer::PressTwoButtons() {
    const Vec2 first = ChooseButton().value_or(fingers.AnyPoint());
    const Vec2 second = ChooseButton().value_or(fingers.AnyPoint());
    // Both fingers are set before the game steps, so they land in the same frame and lift in the
    // same frame. The two draws are independent and may give the same button.
    for (const bool isDown : {true, false}) {
        RawInput::SetFinger(0, first, isDown);
        RawInput::SetFinger(1, second, isDown);
        game.Step(2);
    }
}

void Roamer::HoldButton() {
    // No other whim here sets this finger by hand, so it can stay down through the press in
    // between.
    constexpr int spareFinger = 2;
    const Vec2 point = ChooseButton().value_or(fingers.AnyPoint());
    RawInput::SetFinger(spareFinger, point, true);
    Rest();
    if (fingers.Chance(0.4f)) {
        PressBack();
    } else {
        PressButton();
    }
    Rest();
    RawInput::SetFinger(spareFinger, point, false);
    game.Step();
}

void Roamer::TapThing() { fingers.Tap(ChooseThing().value_or(fingers.AnyPoint())); }

void Roamer::CarryThing() {
    const Vec2 from = ChooseThing().value_or(fingers.AnyPoint());
    // Half of the carries end anywhere, the others within 150 of where they began.
    const Vec2 to = fingers.Chance(0.5f) ? fingers.AnyPoint() : from + fingers.Dice().InsideUnitCircle() * 150.0f;
    const float hold = fingers.Dice().Range(0.3f, 2.0f);
    const float seconds = fingers.Dice().Range(0.1f, 1.0f);
    // The other fifth is cut off midway: 14% of all carries by Back, 6% by a suspend.
    if (fingers.Chance(0.8f)) return game.Drag(from, to, seconds, hold);

    // Back or a suspend with the thing still in hand.
    RawInput::SetFinger(0, from, true);
    game.Wait(hold);
    RawInput::SetFinger(0, to, true);
    game.Wait(seconds);
    if (fingers.Chance(0.7f)) {
        PressBack();
    } else {
        Suspend();
    }
    // Without this, finger 0 would still be down when the next whim begins.
    RawInput::SetFinger(0, to, false);
    game.Step();
}

void Roamer::Rearrange() {
    if (!CanPress("ShopButton")) return;
    CarryThing();
    for (int presses = 0; presses < 3; ++presses) {
        game.Wait(0.4f);
        // `PressButton` may have ended the placing, or the carry may never have begun it.
        if (!CanPress("Place")) return;
        PressButton();
    }
}

/// This is how a door is chosen.
void Roamer::SwipeAndTap() {
    const Vec2 middle = Screen::Size() / 2.0f;
    // Both ends share one height, so the swipe is level.
    game.Drag(middle, Vec2(fingers.AnyPoint().x, middle.y), 0.3f);
    game.Wait(fingers.Dice().Range(0.0f, 1.5f));
    fingers.Tap(middle);
}

void Roamer::Pinch() { game.Pinch(fingers.Dice().Range(0.3f, 3.0f)); }

void Roamer::Restart() {
    using namespace std::chrono_literals;
    game.Quit();
    // Read after the quit, so that whatever quitting itself changes is in both texts.
    const std::string before = Possessions();
    // 0s is listed twice to come up twice as often as each other time.
    game.Restart(fingers.Pick(std::vector<std::chrono::seconds>{0s, 0s, 10min, 9h, 26h, 24h * 6}));
    // The player has to be loaded before the possessions can be read again.
    game.AwaitPlayer();
    ++restarts;
    const std::string after = Possessions();
    if (after != before) throw std::runtime_error(fmt::format("quit with {}, but came back with {}", before, after));
}

void Roamer::PlayLevel() {
    // Otherwise the whim passes without input, and `Roam` goes on to the rest.
    if (!LevelSight::TakesMoves() || !CanPress("Pause")) return;
    Bot(game, fingers.Chance(0.5f) ? Bot::Kind::Greedy : Bot::Kind::Random).Play();
}

/// As a player does who reads the bubble: the button that it asks for, the swap that it shows, or the bubble itself.
void Roamer::AnswerLesson() {
    const std::shared_ptr<TutoStep> step = LessonUnderWay();
    if (!step) return;
    const std::vector<Sight::Target> buttons = Sight::UsableButtons();
    if (step->buttonToClick) {
        for (const Sight::Target& button : buttons) {
            // Matched by the object itself, since other buttons may share its name. If the button
            // can't be used now, the swap and then the bubble are tried.
            if (button.object == &step->buttonToClick->Object()) return fingers.Tap(button.point);
        }
    }
    if (step->stepPieceToMove && step->stepPieceToMoveDestination && LevelSight::HasBoard()) {
        const Swap taught{step->stepPieceToMove->BoardPosition(), step->stepPieceToMoveDestination->BoardPosition()};
        return LevelSight::Drag(game, taught);
    }
    for (const Sight::Target& button : buttons) {
        if (button.object->Path().starts_with("TutorialMessagePopup")) return game.Tap(button.point);
    }
    // Keeps input coming when the lesson offers nothing to act on.
    fingers.TapAnywhere();
}

/// Through the doors, as a player who has opened more than one room goes about the castle.
void Roamer::GoToAnotherRoom() {
    if (!CanPress("DoorsButton")) return;
    fingers.Tap(Sight::PointToTap("DoorsButton"));
    game.Wait(2);
    // The tap that ends each swipe may already enter a room, which stops the loop. With no swipes,
    // the tap below takes the door in the middle.
    for (int swipes = fingers.Dice().Range(0, 4); swipes > 0 && GameManager::IsInDoors(); --swipes) SwipeAndTap();
    game.Wait(1);
    if (GameManager::IsInDoors()) fingers.Tap(Screen::Size() / 2.0f);
}

std::optional<Vec2> Roamer::ChooseButton() {
    const std::vector<Sight::Target> buttons = Sight::UsableButtons();
    if (buttons.empty()) return std::nullopt;
    const Sight::Target& button =
        PickByWeight(fingers.Dice(), buttons, [](const Sight::Target& one) { return AppealOf(*one.object); });
    Log::Info("[Roamer] aims at {}", button.object->Path());
    // Noted when chosen, whether or not the press then lands.
    pressed.insert(button.object->Path());
    return button.point;
}

/// Mostly furniture or a character; else anything that a touch can hit.
std::optional<Vec2> Roamer::ChooseThing() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    // If no movable thing is in view, this doesn't fall back to other colliders: the answer is
    // empty, and the callers take any point instead.
    const bool wantsMovable = fingers.Chance(0.7f);
    std::vector<Vec2> points;
    for (const Ref<Collider>& collider : FindComponents<Collider>()) {
        if (wantsMovable && !PlaceableBuildingV2::PlacedAt(*collider)) continue;
        const Vec3 point = camera->WorldToScreen(collider->WorldBounds().center);
        // A point behind the camera can still project inside the screen's rectangle, so the depth
        // is tested too. A thing whose centre is off the screen is left out.
        if (point.z > 0 && Rect::FromCorners(Vec2(0), Screen::Size()).Contains(point)) points.emplace_back(point);
    }
    return points.empty() ? std::nullopt : std::optional(fingers.Pick(points));
}
