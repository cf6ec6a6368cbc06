/*
 * Runs one roam for each seed through a `RunPool` and prints the summed totals, and defines the
 * `prepare` and `roam` commands that make up each run's script. `StageFor` and `ClockFor` work
 * from the seed alone, so a seed has the same stage and clock every time. Each run hands its
 * totals to a callback, and `Roam` reports them once the pool has finished.
 */
#include "playtest/Roam.h"

#include <iostream>

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "playtest/Command.h"
#include "playtest/Roamer.h"
#include "playtest/RunPool.h"

namespace {

// With 15 minutes, seed 1 has no stage and gives just "roam 900", while seed 2 gives its `prepare`
// command first, since that one is meant for the title.
std::vector<std::string> ScriptFor(int seed, int minutes) {
    const std::string stage = StageFor(seed);
    const std::string roam = fmt::format("roam {}", minutes * 60);
    return stage.empty() ? std::vector{roam} : std::vector{stage, roam};
}

/// Many times what a minute takes under the sanitizers.
constexpr int longestCpuSecondsPerMinute = 60;

/// For use at the title; the player goes on in the last of the rooms. A level of "end" is past the last one.
void Prepare(Playtest& game, const Arguments& arguments, Json&) {
    if (arguments.Count() != 3) arguments.Refuse();
    game.AwaitPlayer();
    GameManager& player = *GameManager::Instance();
    player.SetCoins(arguments.Integer(0));
    // One for every 50 coins: 20000 coins bring 400.
    player.SetHardCurrency(arguments.Integer(0) / 50);
    const bool isPastTheEnd = arguments.Word(1) == "end";
    player.SetLevel(isPastTheEnd ? ConfigManager::General().GetInt("MAX_NUMBER_OF_LEVELS") + 1 : arguments.Integer(1));
    // Held between 1 and the number of rooms, so that `rooms - 1` below is an index into the list;
    // asking for too many opens them all.
    const int rooms = Clamp(arguments.Integer(2), 1, static_cast<int>(player.RoomScenes().size()));
    player.SetNumUnlockedRooms(rooms);
    player.SetLastCastleScene(player.RoomScenes()[rooms - 1]);
}

void RoamFor(Playtest& game, const Arguments& arguments, Json& answer) {
    if (arguments.Count() != 1) arguments.Refuse();
    Roamer roamer(game);
    roamer.Roam(arguments.Seconds(0));
    // Set only when an error was logged, so its absence means that there was none.
    if (game.ErrorCount() > 0) answer.Set("firstError", game.FirstError());
    answer.Set("returns", roamer.Returns());
    answer.Set("restarts", roamer.Restarts());
    Json reached = Json::Object();
    for (const auto& [place, visits] : roamer.Places().Visits()) reached.Set(place, visits);
    answer.Set("reached", reached);
    answer.Set("pressed", ToJson(std::vector(roamer.Pressed().begin(), roamer.Pressed().end())));
}

const Command roamCommands[] = {
    {"prepare", "COINS LEVEL|end ROOMS", Prepare},
    {"roam", "SECONDS", RoamFor},
};

}  // namespace

std::string StageFor(int seed) {
    switch (seed % 6) {
        case 1: return "";
        case 2: return "prepare 20000 5 1";
        // The remainder picks the kind of stage and the quotient varies it: seed 9 leaves 3 and
        // has quotient 1, so it starts at level 11. Levels here run from 10 to 30.
        case 3: return fmt::format("prepare 50000 {} 2", 10 + seed / 6 % 21);
        case 4: return fmt::format("prepare 80000 {} 5", 15 + seed / 6 % 50);
        case 5: return "prepare 80000 end 5";
        // Seed 12 has quotient 2, which gives level 5 with 5 rooms. Levels run from 3 to 71, rooms
        // from 3 to 5.
        default: return fmt::format("prepare 80000 {} {}", 3 + seed / 6 % 69, 3 + seed / 6 % 3);
    }
}

std::string ClockFor(int seed) {
    static constexpr const char* days[] = {"2030-05-17T09:30:00Z", "2030-05-25T18:00:00Z", "2030-06-02T07:00:00Z"};
    // Neighbouring seeds share a moment: 2 and 3 take the second, 4 and 5 the third, 6 and 7 the
    // first again. This repeats every six seeds, as the stages do, so each kind of stage keeps to
    // one moment.
    return days[seed / 2 % std::size(days)];
}

bool Roam(const RoamOptions& options) {
    // Declared before the pool, and so destroyed after it, because the callbacks add to it by
    // reference.
    RunPool::Totals totals;
    RunPool pool(options.jobs, options.seeds);
    for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
        pool.Start({.name = "roam",
                    .seed = seed,
                    .commands = ScriptFor(seed, options.minutes),
                    .longestCpuSeconds = options.minutes * longestCpuSecondsPerMinute,
                    .clock = ClockFor(seed),
                    .locale = options.locale},
                   [&](const RunPool::Totals& run) { totals += run; });
    }
    const bool wentWell = pool.Finish();

    // At 30 frames a second, 108000 frames are one hour of game time, however fast the runs went.
    const double hours = static_cast<double>(totals.frames) * Playtest::frameSeconds / 3600;
    Json places = Json::Object();
    for (const auto& [place, reach] : totals.places) {
        places.Set(place, Json::Object({{"runs", reach.runs}, {"visits", reach.visits}}));
    }
    const Json line = Json::Object({{"runs", totals.runs},
                                    {"hours", std::round(hours * 100) / 100},
                                    {"hangs", totals.hangs},
                                    {"errors", totals.errors},
                                    {"cpuSeconds", std::round(totals.cpuSeconds)},
                                    {"places", places}});
    std::cout << line.Dump() << std::endl;
    return wentWell;
}
