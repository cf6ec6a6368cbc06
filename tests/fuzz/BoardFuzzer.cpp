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
    Log::OnLine.Subscribe([](Log::Level level, const std::string& line) {
        // A spawn entry that is no number is the one error of a level that the game recovers from.
        if (level == Log::Level::Error && !line.starts_with("Error parsing rule entry")) errors.push_back(line);
    });
    return 0;
}

namespace {

/// Whether some colouring of the cells has a move: three cells on end, and a fourth beside one of them. Without it
/// the reshuffle tries again after each attempt, for ever; such boards are left out.
bool HasRoomForAMove(const LevelData& level) {
    const auto isCell = [&](BoardCoord cell) {
        return cell.IsValid(level.NumColumns(), level.NumRows()) && !level.IsEmptyBoardPiece(cell);
    };
    constexpr std::array<BoardCoord, 4> sides{BoardCoord{0, 1}, BoardCoord{1, 0}, BoardCoord{0, -1}, BoardCoord{-1, 0}};
    return std::ranges::any_of(level.Positions(), [&](BoardCoord start) {
        return std::ranges::any_of(std::array{BoardCoord{0, 1}, BoardCoord{1, 0}}, [&](BoardCoord step) {
            const std::array line{start, start + step, start + step + step};
            if (!std::ranges::all_of(line, isCell)) return false;
            return std::ranges::any_of(line, [&](BoardCoord cell) {
                return std::ranges::any_of(sides, [&](BoardCoord side) {
                    const BoardCoord beside = cell + side;
                    return isCell(beside) && std::ranges::find(line, beside) == line.end();
                });
            });
        });
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LevelTexts texts = FuzzedLevel(data, size);
    const LevelData level(texts);
    if (LevelValidator::FindFault(level) || !HasRoomForAMove(level)) return 0;

    static TempFolder persistent;
    Paths::SetPersistent(persistent.Path());
    std::optional<World> world(std::in_place, 1);
    errors.clear();
    {
        BoardRig rig;
        rig.LoadLevel(texts);
        world->Step(frameSeconds);
        if (!BoardRig::Logic().HasLevel()) Stop(texts, "a level that passed was refused");
        BoardShuffleController::Instance()->SetEnabled(true);
        rig.BuildBoard();
        world->Step(frameSeconds);
        BoardRig::Logic().StartGame();
        int frames = 0;
        for (; frames < framesToSettle && !BoardRig::IsSettled() && errors.empty(); ++frames) world->Step(frameSeconds);
        if (!errors.empty()) Stop(texts, errors.front());
        if (frames == framesToSettle) {
            const Match3BoardGameLogic& logic = BoardRig::Logic();
            Stop(texts,
                 fmt::format("the board never settled: stable {}, checking {}, unstable lock {}, loose ends {}\n{}",
                             logic.isBoardStable, logic.IsCheckingStableBoard(), logic.UnstableLock(),
                             Strings::Join(BoardRig::FindLooseEnds(), "; "), Strings::Join(BoardRig::Picture(), "\n")));
        }
    }
    world.reset();
    return 0;
}
