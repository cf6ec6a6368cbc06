// Builds and starts the board of every fuzzed level that the validator passes. An error logged while it is built or
// settles, or a board that has not settled after two minutes of game time, stops the fuzzer with the level.

#include <cstdio>
#include <cstdlib>

#include "board/level_text/LevelValidator.h"
#include "board/moves/BoardShuffleController.h"
#include "engine/Engine.h"
#include "engine/assets/Paths.h"
#include "engine/io/TempFolder.h"
#include "engine/world/World.h"
#include "fuzz/FuzzedLevel.h"
#include "support/board/BoardRig.h"

namespace {

constexpr float frameSeconds = 1.0f / 30;
constexpr int framesToSettle = 120 * 30;

std::vector<std::string> errors;
/// A reshuffle that found no move; the level flow ends such a level, as lost to a dead board.
bool isBoardDead = false;

[[noreturn]] void Stop(const LevelTexts& level, const std::string& why) {
    std::fprintf(stderr,
                 "%s\nlayout: %s\nspawners: %s\neligibleSpawners: %s\nmaxColors: %s\nwin: %s\nlose: %s\n"
                 "specials: %s\n",
                 why.c_str(), level.layout.c_str(), level.spawners.c_str(), level.eligibleSpawners.c_str(),
                 level.maxColors.c_str(), level.win.c_str(), level.lose.c_str(), level.specials.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PrepareFuzzing();
    BoardShuffleController::OnBoardShuffleWithMatch.Subscribe([](bool hasMatch) { isBoardDead |= !hasMatch; });
    Log::OnLine.Subscribe([](Log::Level level, const std::string& line) {
        // A spawn entry that is no number is the one error of a level that the game recovers from.
        if (level == Log::Level::Error && !line.starts_with("Error parsing rule entry")) errors.push_back(line);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LevelTexts texts = FuzzedLevel(data, size);
    static TempFolder persistent;
    Paths::SetPersistent(persistent.Path());
    std::optional<World> world(std::in_place, 1);
    errors.clear();
    isBoardDead = false;
    {
        BoardRig rig;
        rig.step = [&world] { world->Step(frameSeconds); };
        rig.LoadLevel(texts);
        // The level's templates are known once its bundles are loaded.
        if (LevelValidator::FindFault(LevelData(texts))) return 0;
        world->Step(frameSeconds);
        if (!BoardRig::Logic().HasLevel()) Stop(texts, "a level that passed was refused");
        BoardShuffleController::Instance()->SetEnabled(true);
        rig.BuildBoard();
        world->Step(frameSeconds);
        BoardRig::Logic().StartGame();
        int frames = 0;
        for (; frames < framesToSettle && !BoardRig::IsSettled() && !isBoardDead && errors.empty(); ++frames)
            world->Step(frameSeconds);
        if (!errors.empty()) Stop(texts, errors.front());
        if (frames == framesToSettle) {
            const Match3BoardGameLogic& logic = BoardRig::Logic();
            Stop(texts,
                 fmt::format("the board never settled: stable {}, checking {}, unstable lock {}, loose ends {}\n{}",
                             logic.IsBoardStable(), logic.IsCheckingStableBoard(), logic.UnstableLock(),
                             Strings::Join(BoardRig::FindLooseEnds(), "; "), Strings::Join(BoardRig::Picture(), "\n")));
        }
    }
    world.reset();
    return 0;
}
