#pragma once

#include <string>

struct KillOptions {
    int firstSeed = 1;
    int kills = 1000;
    /// Games played one after another on one save; each runs until it is killed.
    int lives = 25;
    /// The longest that a game runs before the blow falls, in seconds of the machine's time.
    float longestLifeSeconds = 2;
    /// 0 is one for each core.
    int jobs = 0;
    /// The device's language and country in every game, as `--locale` takes them; empty is American English.
    std::string locale;
};

/// Lets a `Roamer` loose on saves that are kept from one game to the next, kills each game with SIGKILL at a random
/// moment, and proves on the next start that the game reads the last save that it had written, whole. Prints the
/// totals as a line of JSON, with the places that the blows fell in; answers whether every start was sound.
bool RoamAndKill(const KillOptions& options);
