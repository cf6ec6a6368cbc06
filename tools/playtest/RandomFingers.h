#pragma once

#include "playtest/Playtest.h"

/// The aimless touches that the monkeys are made of.
class RandomFingers {
public:
    /// Its numbers differ from one state of the game to another, but take none from the game's own source.
    explicit RandomFingers(Playtest& game);

    RandomSource& Dice() { return random; }
    bool Chance(float probability) { return random.Value() < probability; }
    /// There must be at least one.
    template <class Item>
    Item Pick(const std::vector<Item>& items) {
        return items.at(random.Range(0, static_cast<int>(items.size())));
    }

    Vec2 AnyPoint();
    void TapAnywhere() { game.Tap(AnyPoint()); }
    void DragAnywhere();
    /// Now and then twice, as an impatient player does.
    void Tap(Vec2 point);
    /// Any that shows, though it be disabled or behind a popup.
    void TapAnyButton();

private:
    Playtest& game;
    RandomSource random;
};
