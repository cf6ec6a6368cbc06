#include <ctime>

#include "Benchmark.h"
#include "engine/Engine.h"
#include "support/board/RandomPlay.h"

namespace {

/// Random play on a full board of five colours with drawing off, building the boards included. The budget is 15,000
/// frames for a second of processor time.
Json MeasureBoard() {
    constexpr int games = 20;
    constexpr int turns = 30;
    constexpr int colors = 5;
    const BoardRows fullBoard(LevelData::MAX_BOARD_HEIGHT, "? ? ? ? ? ? ? ? ? ? ?");

    int frames = 0;
    const std::clock_t start = std::clock();
    for (int seed = 1; seed <= games; ++seed) {
        RandomPlay game(seed, fullBoard, colors);
        if (const std::string fault = game.Play(turns); !fault.empty()) Log::Error("Seed {}, {}", seed, fault);
        frames += game.Frames();
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return Json::Object({{"frames", frames}, {"framesPerSecond", RoundToInt(frames / seconds)}});
}

const Benchmark boardBenchmark("board", MeasureBoard);

}  // namespace
