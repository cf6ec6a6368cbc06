#pragma once

struct RoamOptions {
    int firstSeed = 1;
    int seeds = 20;
    /// Of game time, for each seed.
    int minutes = 15;
    /// 0 is one for each core.
    int jobs = 0;
};

/// Lets a `Roamer` loose once for each seed, and prints the totals as a line of JSON; answers whether all went well.
bool Roam(const RoamOptions& options);
