/*
 * Plays levels once for each seed through a RunPool and prints the summed results as lines of
 * JSON. Soak picks mixed levels, level files or a range of shipped levels; each way queues its
 * audits, adds up the runs in callbacks and returns what Finish answers. The totals are declared
 * before the pool, so they outlive the callbacks it holds.
 */
#include "playtest/Soak.h"

#include <iostream>

#include "data/ConfigManager.h"
#include "playtest/Playtest.h"
#include "playtest/RunPool.h"

namespace {

int CountLevels() {
    // A whole game is started just to have the level table loaded; it is gone again before the
    // caller makes its pool.
    Playtest game({});
    game.AwaitPlayer();
    return ConfigManager::Levels().DataCount() - 1;  // the table starts with an unused row
}

void PrintLevel(const Json& name, const RunPool::Totals& level) {
    const Json line = Json::Object({{"level", name},
                                    {"runs", level.runs},
                                    {"wins", level.wins},
                                    {"hangs", level.hangs},
                                    {"errors", level.errors},
                                    {"frames", level.frames},
                                    {"cpuSeconds", std::round(level.cpuSeconds * 100) / 100}});
    // Flushed at once, so a long soak shows each line as it is printed.
    std::cout << line.Dump() << std::endl;
}

// The level command doubles as the run's name, so a failure tells which level it was: level 12
// with the default bot runs `level 12`, then `audit greedy`.
RunPool::Run AuditOf(const std::string& level, int seed, const SoakOptions& options) {
    const std::string command = "level " + level;
    return {.name = command, .seed = seed, .commands = {command, "audit " + options.bot}, .locale = options.locale};
}

bool SoakMixedLevels(const SoakOptions& options) {
    RunPool::Totals totals;
    RunPool pool(options.jobs, options.seeds);
    for (int seed = 1; seed <= options.seeds; ++seed) {
        // The seed picks the level as well as the game's chance: seed 3 plays `level mixed 3`. All
        // seeds share one total and one line.
        pool.Start(AuditOf(fmt::format("mixed {}", seed), seed, options),
                   [&](const RunPool::Totals& run) { totals += run; });
    }
    const bool wentWell = pool.Finish();
    PrintLevel("mixed", totals);
    return wentWell;
}

bool SoakShippedLevels(const SoakOptions& options) {
    const int lastLevel = options.lastLevel > 0 ? options.lastLevel : CountLevels();
    std::map<int, RunPool::Totals> totals;
    int nextToPrint = options.firstLevel;

    RunPool pool(options.jobs, (lastLevel - options.firstLevel + 1) * options.seeds);
    for (int level = options.firstLevel; level <= lastLevel; ++level) {
        // The level is copied, because the loop has moved on by the time a run ends.
        const auto record = [&, level](const RunPool::Totals& run) {
            totals[level] += run;
            // Runs may end out of order, but levels print in order. If level 2 is complete before
            // level 1, it waits, and the last run of level 1 prints both. Past the last level the
            // map makes an empty total with 0 runs, which stops the loop.
            for (; totals[nextToPrint].runs == options.seeds; ++nextToPrint) {
                PrintLevel(nextToPrint, totals[nextToPrint]);
            }
        };
        for (int seed = 1; seed <= options.seeds; ++seed) {
            pool.Start(AuditOf(std::to_string(level), seed, options), record);
        }
    }
    return pool.Finish();
}

bool SoakLevelFiles(const SoakOptions& options) {
    std::map<std::string, RunPool::Totals> totals;
    RunPool pool(options.jobs, static_cast<int>(options.files.size()) * options.seeds);
    for (const std::string& file : options.files) {
        const auto record = [&, file](const RunPool::Totals& run) {
            // Files print in the order in which they are completed, not in the order given.
            if ((totals[file] += run).runs == options.seeds) PrintLevel(file, totals[file]);
        };
        for (int seed = 1; seed <= options.seeds; ++seed) pool.Start(AuditOf(file, seed, options), record);
    }
    return pool.Finish();
}

}  // namespace

bool Soak(const SoakOptions& options) {
    Log::SetPrintLevel(Log::Level::Error);
    if (options.isMixed) return SoakMixedLevels(options);
    return options.files.empty() ? SoakShippedLevels(options) : SoakLevelFiles(options);
}
