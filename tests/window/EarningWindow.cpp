// Runs the game in a real window, earns coins, and stays in that frame until a line of input lets it go on.

#include <iostream>

#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/assets/Paths.h"
#include "engine/platform/GameWindow.h"
#include "engine/world/World.h"

namespace {

std::int64_t frameOfEarning = 0;

void EarnAndHold() {
    GameManager::Instance()->AddCoins(123, "Test");
    frameOfEarning = Time::Frame();
    std::cout << "coins " << GameManager::Instance()->Coins() << std::endl;
    std::cin.get();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    Paths::SetPersistent(argv[1]);
    Log::SetPrintLevel(Log::Level::Error);
    World world;
    GameWindow window({.title = "Earning", .size = {320, 240}});
    Scenes::Load("Boot");
    Scenes::OnSceneLoaded.Subscribe([] {
        if (GameManager::IsInSplash()) GameManager::Instance()->CallAfter(0.5f, EarnAndHold);
    });
    window.Run(world);
    std::cout << "frames since " << Time::Frame() - frameOfEarning << std::endl;
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
