/*
 * Plays random games on random or given boards and reports the first turn that leaves something
 * wrong. The constructor draws and starts the level; Play then swaps tiles, lets the board settle
 * and has FinishTurn check it, turn after turn. World and player draw from separate sources that
 * both derive from one seed, so a failing game can be played again from its seed.
 */
#include "support/board/RandomPlay.h"

#include <cstdlib>

#include "board/moves/BoardShuffleController.h"
#include "board/moves/NoMoreMovesDetector.h"
#include "board/spawning/TileSpawnerBehavior.h"
#include "engine/Engine.h"

namespace {

constexpr int framesPerSecond = 30;
/// Three colours on a large board can cascade for minutes; only this long without a tile destroyed is a hang.
constexpr int longestLull = 30 * framesPerSecond;

BoardRows DrawBoard(RandomSource& random) {
    // Range leaves out its upper bound for whole numbers, hence the + 1 here and for the rows.
    const int columns = random.Range(1, LevelData::MAX_BOARD_WIDTH + 1);
    const float holeShare = random.Range(0.0f, 0.25f);
    BoardRows rows(random.Range(2, LevelData::MAX_BOARD_HEIGHT + 1));
    for (std::string& row : rows) {
        for (int col = 0; col < columns; ++col) {
            if (random.Value() < holeShare) {
                row += random.Value() < 0.5f ? "_ " : "X ";
            } else {
                row += random.Value() < 0.1f ? "120001 " : "? ";
            }
        }
    }
    return rows;
}

BoardRows DrawInnerSpawners(const BoardRows& rows, RandomSource& random) {
    BoardRows spawners;
    for (const std::string& row : rows) {
        std::vector<std::string> cells = Strings::SplitSkippingEmpty(row, ' ');
        // One "?" cell in 25 gets a spawner. Other cells draw no number, so a change to the rows
        // shifts all later draws of the same seed.
        for (std::string& cell : cells) cell = cell == "?" && random.Value() < 0.04f ? "#" : "0";
        spawners.push_back(Strings::Join(cells, " "));
    }
    return spawners;
}

}  // namespace

int RandomPlay::GameCount() {
    const char* wanted = std::getenv("QUILLARY_RANDOM_GAMES");
    // stoi throws if the variable does not begin with a number.
    return wanted ? std::stoi(wanted) : 25;
}

// The inverted seed keeps the player's choices from running in step with the world's.
RandomPlay::RandomPlay(std::uint64_t seed) : world(seed), player(~seed) {
    const BoardRows rows = DrawBoard(player);
    const BoardRows spawners = DrawInnerSpawners(rows, player);
    Begin(rows, spawners, player.Range(3, numTileColors + 1));
}

RandomPlay::RandomPlay(std::uint64_t seed, const BoardRows& rows, int maxColors) : world(seed), player(~seed) {
    Begin(rows, {}, maxColors);
}

void RandomPlay::Begin(const BoardRows& rows, const BoardRows& spawners, int maxColors) {
    Log::SetPrintLevel(Log::Level::Error);
    // Errors from before this game are not held against it, but those logged while its level loads
    // are.
    errorsBefore = Log::ErrorCount();
    // Steps the world directly, so the frames spent on loading are not counted in `frames`.
    step = [this] { world.Step(1.0f / framesPerSecond); };
    LoadLevel(MakeLevel(rows, {.spawners = spawners, .refills = true, .maxColors = maxColors}));
    // Stands in for the level flow, which gives up on a board that cannot have a move.
    Logic().Object().AddComponent<NoMoreMovesDetector>();
    Step();
    BuildBoard();
    Logic().StartGame();
}

void RandomPlay::Step() {
    world.Step(1.0f / framesPerSecond);
    ++frames;
}

std::string RandomPlay::Play(int turns) {
    // Turn 0 swaps nothing and checks the opening board, so Play(3) makes four checks.
    for (int turn = 0; turn <= turns; ++turn) {
        if (turn > 0) SwapSomething();
        // With a chance of 0.3 each time, another swap follows after 0 to 19 frames, while tiles
        // may still be falling.
        while (turn > 0 && player.Value() < 0.3f) {
            for (int wait = player.Range(0, 20); wait > 0; --wait) Step();
            SwapSomething();
        }
        const std::vector<std::string> faults = FinishTurn();
        // Recorded before the faults are looked at, because the report ends with this picture.
        history.push_back(fmt::format("{}\n{} points", Strings::Join(Picture(), "\n"), Score()));
        if (!faults.empty()) return fmt::format("turn {}: {}\n{}", turn, Strings::Join(faults, "; "), history.back());
    }
    return {};
}

void RandomPlay::SwapSomething() {
    const std::vector<Move> moves = FindMoves();
    if (!moves.empty() && player.Value() < 0.9f) {
        const Move move = moves[player.Range(0, static_cast<int>(moves.size()))];
        Logic().TryToMoveTile(TileAt(move.from), TileAt(move.to));
        return;
    }
    // One time in ten, or when no move is left, any cell is tried in any direction, to exercise
    // swaps that are refused or lead to nothing.
    const CellList& cells = Logic().Board().Cells();
    const Ref<NormalTile> tile = cells[player.Range(0, static_cast<int>(cells.size()))]->Tile();
    Logic().TryToMoveTile(tile, static_cast<TileMoveDirection>(player.Range(0, 4)));
}

std::vector<std::string> RandomPlay::FinishTurn() {
    int score = Score();
    for (int lull = 0; !IsSettled(); ++lull) {
        // Returns at once, as the checks below mean nothing on a board that still moves.
        if (lull > longestLull) return {"the board does not settle"};
        Step();
        // `score` takes the new value while the old one is compared, so points gained since the
        // last frame start the 900 frames of patience afresh.
        if (std::exchange(score, Score()) != Score()) lull = 0;
    }
    std::vector<std::string> faults = FindLooseEnds();
    if (Log::ErrorCount() > errorsBefore) faults.push_back("an error was logged");
    if (MatchesFinder(Logic().Board()).FindMatches()) faults.push_back("a run is left standing");
    for (const Ref<Match3BoardPiece>& cell : Logic().Board().Cells()) {
        const Ref<Match3BoardPiece>& above = cell->TopLink();
        // A tile above that is not blocked should have fallen into this cell, so finding the cell
        // without a tile is a fault. Holes are left out, and so are cells that neither a spawner
        // nor such a tile can fill.
        const bool isUnderLooseTile = !cell->IsEmpty() && above && above->HasTile() && !above->IsBlocked();
        const bool isFed = cell->GetComponent<TileSpawnerBehavior>() || isUnderLooseTile;
        if (isFed && !cell->HasTile()) faults.push_back(cell->BoardPosition().Label() + " was not refilled");
    }
    return faults;
}
