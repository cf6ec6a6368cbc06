/*
 * Turns random draws into taps and drags, which `Playtest` plays as finger input.
 */
#include "playtest/RandomFingers.h"

#include "playtest/Sight.h"

// Draws from a copy, so the game's source does not advance; the inversion keeps the seed from
// equalling the game's own next number.
RandomFingers::RandomFingers(Playtest& game) : game(game), random(~RandomSource(Random::Rules()).Next()) {}

Vec2 RandomFingers::AnyPoint() {
    const float x = random.Value();
    const float y = random.Value();
    return Screen::Size() * Vec2{x, y};
}

void RandomFingers::DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    game.Drag(from, to, random.Range(0.05f, 0.4f));
}

void RandomFingers::Tap(Vec2 point) {
    game.Tap(point);
    if (Chance(0.3f)) game.Tap(point);
}

void RandomFingers::TapAnyButton() {
    const std::vector<Sight::Target> buttons = Sight::Buttons();
    if (!buttons.empty()) Tap(Pick(buttons).point);
}
