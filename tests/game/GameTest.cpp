/*
 * Runs one game at a time for a test, from Start to Stop. Start and the destructor both go through
 * Stop, so each game that was started is also checked for logged errors. Do and WhyNot throw on
 * the unexpected outcome, which ends the test at that command.
 */
#include "game/GameTest.h"

#include "config/TutorialId.h"
#include "save/SaveManager.h"

GameTest::~GameTest() { Stop(); }

void GameTest::Start(const Playtest::Options& options) {
    Stop();
    Log::SetPrintLevel(Log::Level::Warning);
    Playtest::Options fixed = options;
    if (!fixed.clock) fixed.clock = quietMorning;
    game.emplace(fixed);
}

Json GameTest::Do(std::string_view command) {
    Json answer = game->Run(command);
    if (!answer["ok"].AsBool()) throw std::runtime_error(fmt::format("{}: {}", command, answer["why"].AsString()));
    return answer;
}

void GameTest::SkipTutorials() {
    for (const auto& [name, value] : EnumTable::Of<TutorialId>().Entries()) {
        // Count is the end mark of the enum, not a tutorial.
        if (value != static_cast<int>(TutorialId::Count)) SaveManager::Instance()->SetBool(name, true);
    }
}

std::string GameTest::WhyNot(std::string_view command) {
    const Json answer = game->Run(command);
    if (answer["ok"].AsBool()) throw std::runtime_error(fmt::format("{}: should have failed", command));
    return answer["why"].AsString();
}

void GameTest::Stop() {
    // Nothing to do before the first Start.
    if (!game) return;
    game->Quit();
    EXPECT_EQ(game->ErrorCount(), 0) << "errors were logged";
    game.reset();
}
