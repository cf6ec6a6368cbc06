#include "support/board/BoardTest.h"

#include "board/moves/BoardShuffleController.h"

namespace {

constexpr char levelBundle[] = "level_under_test";

}  // namespace

BoardTest::BoardTest() {
    step = [this] { Step(); };
    // So that a level can be checked before one is loaded.
    LoadBundles();
}

void BoardTest::AddLevelTemplate(const std::string& name, std::string json) {
    levelTemplates[name] = std::move(json);
    AddBundle(levelBundle, levelTemplates);
    if (std::ranges::count(extraBundles, levelBundle) == 0) extraBundles.emplace_back(levelBundle);
}

void BoardTest::Start(const BoardRows& rows, const BoardSetup& setup) {
    Load(rows, setup);
    BuildAndStart();
}

void BoardTest::Load(const BoardRows& rows, const BoardSetup& setup) {
    // The first world is kept, with the templates that the test has added to it.
    if (Match3BoardGameLogic::Instance()) Restart(seed);
    Random::Seed(seed);
    // Small boards often have no move, and the warning about that is of no interest.
    Log::SetPrintLevel(Log::Level::Error);
    LoadLevel(MakeLevel(rows, setup));
    // These say that the tables are not loaded, and that gravity has its defaults.
    TakeWarnings();
    Step();
    BoardShuffleController::Instance()->SetEnabled(setup.reshuffles);
}

void BoardTest::BuildAndStart() {
    if (!Logic().HasLevel()) throw std::runtime_error("the level was refused");
    BuildBoard();
    Step();
    Logic().StartGame();
    Settle();
}

bool BoardTest::BeginSwap(BoardCoord from, BoardCoord to) { return Logic().TryToMoveTile(TileAt(from), TileAt(to)); }

void BoardTest::Swap(BoardCoord from, BoardCoord to) {
    ASSERT_TRUE(BeginSwap(from, to)) << from.Label() << " cannot be swapped with " << to.Label();
    Settle();
}

void BoardTest::Hit(BoardCoord position) {
    TileAt(position)->Destroy();
    Logic().UnsettleBoard();
    Settle();
}

void BoardTest::Settle() {
    ASSERT_TRUE(StepUntil(IsSettled)) << "the board does not settle:\n" << Strings::Join(Picture(), "\n");
}
