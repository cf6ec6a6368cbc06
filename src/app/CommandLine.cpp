/*
 * Binds the command line's options to the fields of LaunchOptions and lets CLI11 parse into them.
 * An option that is not given leaves its field as the caller set it, which is how a default size
 * gets through.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

std::optional<int> ReadCommandLine(int argc, char** argv, LaunchOptions& options) {
    CLI::App commandLine("Quillary: match gems, furnish a castle.");
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.add_option("--data", options.saveFolder, "The folder that the save is kept in")->type_name("DIR");
    // An argument such as 1280x720 is split at the x into the pair 1280 and 720, and each half
    // must lie within 240 to 8192.
    commandLine.add_option("--size", options.size, "The size of the window")
        ->delimiter('x')
        ->check(CLI::Range(240, 8192).description(""))
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well, since CLI11 throws it as a ParseError; exit()
        // prints the text and gives 0 for help, another code for a mistake.
        return commandLine.exit(error);
    }
    return std::nullopt;
}
