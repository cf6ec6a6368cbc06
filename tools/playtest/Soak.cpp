#include "playtest/Soak.h"

#include <iostream>

#include "data/ConfigManager.h"
#include "playtest/Playtest.h"
#include "playtest/RunPool.h"

namespace {

int CountLevels() {
    Playtest game({});
    game.AwaitPlayer();
    return ConfigManager::Levels().DataCount() - 1;  // the table starts with an unused row
}

void PrintLevel(int number, const RunPool::Totals& level) {
    const Json line = Json::Object({{"level", number},
                                    {"runs", level.runs},
                                    {"wins", level.wins},
                                    {"hangs", level.hangs},
                                    {"errors", level.errors},
                                    {"frames", level.frames},
                                    {"cpuSeconds", std::round(level.cpuSeconds * 100) / 100}});
    std::cout << line.Dump() << std::endl;
}

}  // namespace

bool Soak(const SoakOptions& options) {
    Log::SetPrintLevel(Log::Level::Error);
    const int lastLevel = options.lastLevel > 0 ? options.lastLevel : CountLevels();
    std::map<int, RunPool::Totals> totals;
    int nextToPrint = options.firstLevel;

    RunPool pool(options.jobs, (lastLevel - options.firstLevel + 1) * options.seeds);
    for (int level = options.firstLevel; level <= lastLevel; ++level) {
        const std::string name = fmt::format("level {}", level);
        const auto record = [&, level](const RunPool::Totals& run) {
            totals[level] += run;
            for (; totals[nextToPrint].runs == options.seeds; ++nextToPrint) {
                PrintLevel(nextToPrint, totals[nextToPrint]);
            }
        };
        for (int seed = 1; seed <= options.seeds; ++seed) {
            pool.Start({.name = name, .seed = seed, .commands = {name, "audit " + options.bot}}, record);
        }
    }
    return pool.Finish();
}
