#pragma once

#include "engine/world/World.h"
#include "support/board/BoardRig.h"

/// Plays one seeded game in a world of its own, mostly with good swaps, now and then with any, and often before the
/// board has come to rest.
class RandomPlay : private BoardRig {
public:
    /// How many games a test should play: 25, or for a longer run the variable QUILLARY_RANDOM_GAMES.
    static int GameCount();

    /// On a random board: any size, holes of both kinds, frost, a few spawners inside, three to six colours.
    explicit RandomPlay(std::uint64_t seed);
    RandomPlay(std::uint64_t seed, const BoardRows& rows, int maxColors);

    /// What went wrong, with the board as it stood; empty if nothing did.
    std::string Play(int turns);

    int Frames() const { return frames; }
    /// The board and the score after every turn.
    const std::vector<std::string>& History() const { return history; }

private:
    void Begin(const BoardRows& rows, const BoardRows& spawners, int maxColors);
    void Step();
    void SwapSomething();
    std::vector<std::string> FinishTurn();

    World world;
    RandomSource player;
    int errorsBefore = 0;
    int frames = 0;
    std::vector<std::string> history;
};
