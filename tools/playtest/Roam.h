#pragma once

#include <string>

struct RoamOptions {
    int firstSeed = 1;
    int seeds = 20;
    /// Of game time, for each seed.
    int minutes = 15;
    /// 0 is one for each core.
    int jobs = 0;
    /// The device's language and country in every run, as `--locale` takes them; empty is American English.
    std::string locale;
};

/// The player that a seed's roam starts as, as a `prepare` command: new, rich on the way to the first star, far on,
/// with every room open, past the last level in the challenge, or far on in several rooms. Empty for a new player.
std::string StageFor(int seed);
/// The moment at which a seed's roam starts, in ISO 8601: between two events, in one, or in the last days of one.
std::string ClockFor(int seed);

/// Lets a `Roamer` loose once for each seed, and prints the totals as a line of JSON; answers whether all went well.
bool Roam(const RoamOptions& options);
