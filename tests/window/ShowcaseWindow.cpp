// Runs the showcase in a real window, and prints a line for each thing that happens to it.

#include <iostream>

#include "engine/Engine.h"
#include "engine/assets/Paths.h"
#include "engine/io/TempFolder.h"
#include "engine/platform/GameWindow.h"
#include "engine/widgets/Button.h"
#include "engine/world/World.h"
#include "support/Showcase.h"

namespace {

// std::endl flushes, so whoever reads the output through a pipe sees each line at once.
void Report(std::string_view line) { std::cout << line << std::endl; }

// Inactive buttons are included, so one that is shown later reports its clicks too. `ready` comes
// last, when the buttons found are all subscribed.
void ReportClicks() {
    for (const Ref<Button>& button : FindComponents<Button>(Search::IncludeInactive)) {
        button->onClick.Subscribe([name = button->Object().Name()] { Report("click " + name); });
    }
    Report("ready");
}

}  // namespace

int main() {
    // Declared first and so destroyed last, after the window and the world that may still use the
    // folder.
    const TempFolder saveFolder;
    Paths::SetPersistent(saveFolder.Path());
    World world;
    GameWindow window({.title = "Showcase"});
    LoadShowcase();
    Scenes::OnSceneLoaded.Subscribe(ReportClicks);
    World::OnPause.Subscribe([](bool paused) { Report(paused ? "pause" : "resume"); });
    World::OnQuit.Subscribe([] { Report("quit"); });
    window.Run(world);
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
