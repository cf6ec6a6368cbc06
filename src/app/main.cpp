#include <CLI/CLI.hpp>
#include <random>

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
    World world(std::random_device{}());
    Device::Install(std::make_unique<DesktopDevice>());
    GameWindow window(options);
    const std::unique_ptr<Speaker> speaker = Speaker::Open();
    Devtools::Install();
    if (const std::string scene = DataCheck::FirstScene(); !scene.empty()) Scenes::Load(scene);
    window.Run(world);
}

}  // namespace

int main(int argc, char** argv) {
    GameWindow::Options options{.title = "Quillary", .icon = "app_icon", .firstPicture = DataCheck::firstPicture};
    std::string saveFolder;
    std::pair<int, int> size(Screen::designWidth, Screen::designHeight);

    CLI::App commandLine("Quillary: match gems, furnish a castle.");
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.add_option("--data", saveFolder, "The folder that the save is kept in")->type_name("DIR");
    commandLine.add_option("--size", size, "The size of the window")
        ->delimiter('x')
        ->check(CLI::Range(240, 8192).description(""))
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    CLI11_PARSE(commandLine, argc, argv);
    options.size = {size.first, size.second};

    try {
        Paths::SetPersistent(saveFolder);
        CrashReports::InstallHandler();
        Play(options);
        if (DataCheck::HasFailed()) return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillary: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
