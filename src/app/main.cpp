/*
 * Starts the program, plays until the window's loop ends and turns the outcome into an exit code.
 * The command line is read first, since it may end the program before anything is set up. Play
 * then builds the world, device, window and sound, and checks the data before the first scene is
 * loaded.
 */
#include <random>

#include "app/CommandLine.h"
#include "app/DataCheck.h"
#include "devtools/Devtools.h"
#include "engine/Engine.h"
#include "engine/assets/Paths.h"
#include "engine/audio/Speaker.h"
#include "engine/platform/CrashReports.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/GameWindow.h"
#include "engine/world/World.h"

namespace {

void Play(const GameWindow::Options& options) {
    // Locals are destroyed in reverse order, so the world outlives the window and the speaker
    // declared after it.
    World world(std::random_device{}());
    // The device has to be in place before FirstScene(), which may show its dialog when the data
    // is unusable.
    Device::Install(std::make_unique<DesktopDevice>());
    GameWindow window(options);
    const std::unique_ptr<Speaker> speaker = Speaker::Open();
    Devtools::Install();
    // An empty name means that the device's dialog tells the player instead; the window still
    // runs, with no scene loaded, until the quit is requested.
    if (const std::string scene = DataCheck::FirstScene(); !scene.empty()) Scenes::Load(scene);
    window.Run(world);
}

}  // namespace

int main(int argc, char** argv) {
    // The design size is the default and must be set before parsing, which changes it only if
    // --size is given.
    LaunchOptions launch{.size = {Screen::designWidth, Screen::designHeight}};
    if (const std::optional<int> exitCode = ReadCommandLine(argc, argv, launch)) return *exitCode;
    const GameWindow::Options options{.title = "Quillary",
                                      .size = {launch.size.first, launch.size.second},
                                      .fullscreen = launch.fullscreen,
                                      .icon = "app_icon",
                                      .firstPicture = DataCheck::firstPicture};

    try {
        Paths::SetPersistent(launch.saveFolder);
        CrashReports::InstallHandler();
        Play(options);
        // Unusable data is no exception: the player has been told and Play returns normally, so
        // the failure has to be asked for here.
        if (DataCheck::HasFailed()) return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillary: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
