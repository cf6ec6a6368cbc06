/*
 * Turns the program's arguments into a PlaytestCommandLine, with the main options for a game
 * driven by commands from the input and a subcommand each for soak, roam and bench. Options are
 * bound by reference to the fields of the line, so parsing fills them directly, and callbacks
 * handle values that need splitting or a reader from the caller. Once parsing succeeds, the flags
 * that tell the caller which mode was chosen are set.
 */
#include "playtest/CommandLine.h"

#include <CLI/CLI.hpp>
#include <vector>

namespace {

constexpr int longestSide = 8192;

// The callbacks hold references to the line and both readers and run only during parsing, so all
// three must live until then.
void AddOptions(CLI::App& app, PlaytestCommandLine& line, const TextOptionReader& clock,
                const TextOptionReader& locale) {
    const auto setSize = [&line](std::pair<int, int> sides) { line.size = sides; };
    const auto setClock = [&clock](const std::string& text) {
        if (!clock(text)) throw CLI::ValidationError("--clock", "expected a time such as 2030-05-17T09:30:00Z");
    };
    app.add_option("--data", line.data, "The player's folder; a fresh temporary one by default")->type_name("DIR");
    app.add_option("--seed", line.seed, "The seed of the game's random source")->type_name("N");
    // "1080x1920" is split at the x into the pair 1080 and 1920, and each side must lie between 1
    // and 8192.
    app.add_option_function<std::pair<int, int>>("--size", setSize, "The screen's size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(1, longestSide).description(""))
        ->type_name("WxH");
    app.add_option_function<std::string>("--clock", setClock, "The time at the start")->type_name("ISO-8601");
    const auto setLocale = [&locale](const std::string& text) {
        if (!locale(text))
            throw CLI::ValidationError("--locale", "expected a language and country such as fr-FR or es-MX");
    };
    app.add_option_function<std::string>("--locale", setLocale,
                                         "The device's language and country, also in soak and roam; en-US by default")
        ->type_name("LANG[-COUNTRY]");
}

// The subcommand belongs to the app, so the returned reference is good only as long as the app
// lives. The same holds for AddRoam.
CLI::App& AddSoak(CLI::App& app, SoakOptions& options) {
    const auto setLevels = [&](const std::vector<int>& ends) {
        // "3-7" gives both ends, while a lone "5" is front and back at once and so plays level 5
        // only. "7-3" is refused.
        options.firstLevel = ends.front();
        options.lastLevel = ends.back();
        if (options.lastLevel < options.firstLevel) throw CLI::ValidationError("--levels", "the range is empty");
    };
    CLI::App& soak = *app.add_subcommand("soak", "Has a bot play levels many times over, and reports hangs and errors");
    soak.add_option_function<std::vector<int>>("--levels", setLevels, "The levels to play; all by default")
        ->delimiter('-')
        ->expected(1, 2)
        ->check(CLI::PositiveNumber.description(""))
        ->type_name("A-B");
    // Excluding works both ways, whichever option is given first. It looks the other option up at
    // once, so --levels has to be added before this, and --mixed before --files.
    CLI::Option* mixed =
        soak.add_flag("--mixed", options.isMixed, "Plays a random mix of features for each seed")->excludes("--levels");
    soak.add_option("--files", options.files, "Level sources to play in place of the shipped levels")
        ->check(CLI::ExistingFile)
        ->excludes("--levels")
        ->excludes(mixed)
        ->type_name("FILE.json ...");
    soak.add_option("--seeds", options.seeds, "Runs of each level")->check(CLI::PositiveNumber)->capture_default_str();
    // These are the lower-case names that Bot::KindNamed accepts. A new kind of bot has to be
    // listed here too, or the command line refuses it.
    soak.add_option("--bot", options.bot, "Who plays")->check(CLI::IsMember({"greedy", "random", "monkey"}));
    soak.add_option("--jobs", options.jobs, "Runs at a time; one for each core by default")->check(CLI::PositiveNumber);
    return soak;
}

CLI::App& AddRoam(CLI::App& app, RoamOptions& options, KillOptions& kills) {
    CLI::App& roam = *app.add_subcommand("roam", "Has a monkey roam the whole game, and reports hangs and errors");
    // Applies only to options added afterwards, so it has to come first. It makes the help show
    // the value that each field of the options holds now as the default.
    roam.option_defaults()->always_capture_default();
    roam.add_option("--seeds", options.seeds, "The number of runs")->check(CLI::PositiveNumber);
    roam.add_option("--first-seed", options.firstSeed, "The seed of the first")->check(CLI::PositiveNumber);
    roam.add_option("--minutes", options.minutes, "Game time of each")->check(CLI::PositiveNumber);
    roam.add_option("--jobs", options.jobs, "Runs at a time; one for each core by default")->check(CLI::PositiveNumber);
    roam.add_option("--kills", kills.kills,
                    "Kills the games this many times in all, and proves each start after a kill")
        ->check(CLI::PositiveNumber);
    roam.add_option("--lives", kills.lives, "With --kills: the games played on each save")->check(CLI::PositiveNumber);
    roam.add_option("--longest-life", kills.longestLifeSeconds, "With --kills: the longest a game runs, in seconds")
        ->check(CLI::PositiveNumber);
    return roam;
}

}  // namespace

// Returns nullopt when the program should go on, and otherwise the exit code to end with. After a
// failure the line may be partly filled, since fields are written as parsing proceeds.
std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& commands, const TextOptionReader& clock,
                                   const TextOptionReader& locale, PlaytestCommandLine& line) {
    CLI::App app("Plays Quillary with no window: a command on each line of input, a line of JSON for each answer.");
    app.footer("Commands:\n" + commands);
    app.failure_message(CLI::FailureMessage::help);
    AddOptions(app, line, clock, locale);
    const CLI::App& soak = AddSoak(app, line.soak);
    const CLI::App& roam = AddRoam(app, line.roam, line.kills);
    CLI::App& bench = *app.add_subcommand("bench", "Draws a busy level and the furnished rooms, and times them");
    // Receives one number for "4" and two for "4-9", in the order they were written.
    bench.add_option("--levels", line.surveyed, "Only draws these levels' first frames of greedy play, and times each")
        ->delimiter('-')
        ->expected(1, 2)
        ->check(CLI::PositiveNumber.description(""))
        ->type_name("A-B");
    try {
        app.parse(argc, argv);
        // Soak, roam and bench start games of their own, each with its own seed, folder, screen and clock; soak and
        // roam take the locale along. An option that would be dropped is refused rather than ignored.
        std::vector<const char*> dropped;
        if (soak.parsed() || roam.parsed() || bench.parsed()) dropped = {"--data", "--seed", "--size", "--clock"};
        if (bench.parsed()) dropped.push_back("--locale");
        for (const char* option : dropped) {
            // Counts only what was given to the main app, so soak's own --seeds plays no part. It
            // is known only after parsing, and the throw stays inside the try so that it is
            // reported like any other bad argument.
            if (app.count(option) > 0)
                throw CLI::ValidationError(option, "applies only to the commands read from the input");
        }
    } catch (const CLI::ParseError& error) {
        // Help is also raised as a ParseError, so this prints it and returns 0, while a real
        // mistake prints its message with the help and returns a nonzero code.
        return app.exit(error);
    }
    line.isSoak = soak.parsed();
    line.isRoam = roam.parsed();
    // Taken from whether the option was given, because the number of kills alone cannot tell a
    // default from a request.
    line.hasKills = roam.count("--kills") > 0;
    line.isBench = bench.parsed();
    return std::nullopt;
}
