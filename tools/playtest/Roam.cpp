#include "playtest/Roam.h"

#include <iostream>

#include "economy/GameManager.h"
#include "playtest/Command.h"
#include "playtest/Roamer.h"
#include "playtest/RunPool.h"

namespace {

/// Many times what a minute takes under the sanitizers.
constexpr int longestCpuSecondsPerMinute = 60;

/// A new player, a rich one on the way to the first star, and one far on, in the second room.
std::vector<std::string> ScriptFor(int seed, int minutes) {
    const std::string roam = fmt::format("roam {}", minutes * 60);
    switch (seed % 3) {
        case 1: return {roam};
        case 2: return {"prepare 20000 5 1", roam};
        default: return {fmt::format("prepare 50000 {} 2", 10 + seed / 3 % 21), roam};
    }
}

/// For use at the title; the player goes on in the last of the rooms.
void Prepare(Playtest& game, const Arguments& arguments, Json&) {
    if (arguments.Count() != 3) arguments.Refuse();
    game.AwaitPlayer();
    GameManager& player = *GameManager::Instance();
    player.SetCoins(arguments.Integer(0));
    player.SetHardCurrency(arguments.Integer(0) / 50);
    player.SetLevel(arguments.Integer(1));
    const int rooms = Clamp(arguments.Integer(2), 1, static_cast<int>(player.RoomScenes().size()));
    player.SetNumUnlockedRooms(rooms);
    player.SetLastCastleScene(player.RoomScenes()[rooms - 1]);
}

void RoamFor(Playtest& game, const Arguments& arguments, Json& answer) {
    if (arguments.Count() != 1) arguments.Refuse();
    Roamer roamer(game);
    roamer.Roam(arguments.Seconds(0));
    if (game.ErrorCount() > 0) answer.Set("firstError", game.FirstError());
    answer.Set("returns", roamer.Returns());
    answer.Set("restarts", roamer.Restarts());
    answer.Set("pressed", ToJson(std::vector(roamer.Pressed().begin(), roamer.Pressed().end())));
}

const Command commands[] = {
    {"prepare", "COINS LEVEL ROOMS", Prepare},
    {"roam", "SECONDS", RoamFor},
};

}  // namespace

bool Roam(const RoamOptions& options) {
    RunPool::Totals totals;
    RunPool pool(options.jobs, options.seeds);
    for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
        pool.Start({.name = "roam",
                    .seed = seed,
                    .commands = ScriptFor(seed, options.minutes),
                    .longestCpuSeconds = options.minutes * longestCpuSecondsPerMinute},
                   [&](const RunPool::Totals& run) { totals += run; });
    }
    const bool wentWell = pool.Finish();

    const double hours = static_cast<double>(totals.frames) * Playtest::frameSeconds / 3600;
    const Json line = Json::Object({{"runs", totals.runs},
                                    {"hours", std::round(hours * 100) / 100},
                                    {"hangs", totals.hangs},
                                    {"errors", totals.errors},
                                    {"cpuSeconds", std::round(totals.cpuSeconds)}});
    std::cout << line.Dump() << std::endl;
    return wentWell;
}
