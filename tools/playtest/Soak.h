#pragma once

#include <string>
#include <vector>

struct SoakOptions {
    int firstLevel = 1;
    /// 0 is the last that there is.
    int lastLevel = 0;
    /// In place of the levels, a `MixedLevel` for each seed.
    bool isMixed = false;
    /// In place of the levels, these level sources, as the `level` command reads them.
    std::vector<std::string> files;
    int seeds = 20;
    std::string bot = "greedy";
    /// 0 is one for each core.
    int jobs = 0;
    /// The device's language and country in every run, as `--locale` takes them; empty is American English.
    std::string locale;
};

/// Plays each level once for each seed, and prints a line of JSON for each level; answers whether all went well.
bool Soak(const SoakOptions& options);
