/*
 * Binds each option to a field of the command, so that CLI11 fills the fields as it parses.
 */
#include "bake/CommandLine.h"

#include <CLI/CLI.hpp>

std::optional<int> ReadCommandLine(int argc, char** argv, BakeCommand& command) {
    CLI::App app("Turns Quillary's content sources into its data folder.");
    app.add_option("sources", command.sources, "The assets folder")->required();
    app.add_option("data", command.data, "The data folder to bring up to date")->required();
    app.add_option("--cache", command.cache, "Where baked sources are remembered")->required();
    app.add_option("--code", command.ownSources, "This tool's files and folders: a change there outdates the cache")
        ->required();
    // Not required: when it is left out, the command keeps the value it came with.
    app.add_option("-j,--jobs", command.jobs, "How many sources to bake at once");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for a request for help too; exit() prints the fitting text and returns 0
        // for help, or another code for a mistake.
        return app.exit(error);
    }
    return std::nullopt;
}
