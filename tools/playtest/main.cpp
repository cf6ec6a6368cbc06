#include <CLI/CLI.hpp>
#include <iostream>

#include "devtools/Devtools.h"
#include "playtest/Bench.h"
#include "playtest/Command.h"
#include "playtest/IsoTime.h"
#include "playtest/LocaleTag.h"
#include "playtest/Roam.h"
#include "playtest/RoamKills.h"
#include "playtest/Soak.h"

namespace {

constexpr int longestSide = 8192;

void AddOptions(CLI::App& app, Playtest::Options& options) {
    const auto setSize = [&](std::pair<int, int> sides) { options.size = {sides.first, sides.second}; };
    const auto setClock = [&](const std::string& text) {
        options.clock = ParseIsoTime(text);
        if (!options.clock) throw CLI::ValidationError("--clock", "expected a time such as 2030-05-17T09:30:00Z");
    };
    app.add_option("--data", options.data, "The player's folder; a fresh temporary one by default")->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of the game's random source")->type_name("N");
    app.add_option_function<std::pair<int, int>>("--size", setSize, "The screen's size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(1, longestSide).description(""))
        ->type_name("WxH");
    app.add_option_function<std::string>("--clock", setClock, "The time at the start")->type_name("ISO-8601");
    const auto setLocale = [&](const std::string& text) {
        const std::optional<DeviceLocale> locale = ParseLocaleTag(text);
        if (!locale) throw CLI::ValidationError("--locale", "expected a language and country such as fr-FR or es-MX");
        options.locale = *locale;
    };
    app.add_option_function<std::string>("--locale", setLocale, "The device's language and country; en-US by default")
        ->type_name("LANG-COUNTRY");
}

CLI::App& AddSoak(CLI::App& app, SoakOptions& options) {
    const auto setLevels = [&](const std::vector<int>& ends) {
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
    CLI::Option* mixed =
        soak.add_flag("--mixed", options.isMixed, "Plays a random mix of features for each seed")->excludes("--levels");
    soak.add_option("--files", options.files, "Level sources to play in place of the shipped levels")
        ->check(CLI::ExistingFile)
        ->excludes("--levels")
        ->excludes(mixed)
        ->type_name("FILE.json ...");
    soak.add_option("--seeds", options.seeds, "Runs of each level")->check(CLI::PositiveNumber)->capture_default_str();
    soak.add_option("--bot", options.bot, "Who plays")->check(CLI::IsMember({"greedy", "random", "monkey"}));
    soak.add_option("--jobs", options.jobs, "Runs at a time; one for each core by default")->check(CLI::PositiveNumber);
    return soak;
}

CLI::App& AddRoam(CLI::App& app, RoamOptions& options, KillOptions& kills) {
    CLI::App& roam = *app.add_subcommand("roam", "Has a monkey roam the whole game, and reports hangs and errors");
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

void AnswerCommands(const Playtest::Options& options) {
    Playtest game(options);
    for (std::string line; !game.HasQuit() && std::getline(std::cin, line);) {
        if (!Strings::Trim(line).empty()) std::cout << game.Run(line).Dump() << std::endl;
    }
    game.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    Playtest::Options options;
    options.beforeFirstScene = Devtools::Install;
    CLI::App app("Plays Quillary with no window: a command on each line of input, a line of JSON for each answer.");
    app.footer("Commands:\n" + Command::Usage());
    app.failure_message(CLI::FailureMessage::help);
    AddOptions(app, options);
    SoakOptions soakOptions;
    const CLI::App& soak = AddSoak(app, soakOptions);
    RoamOptions roamOptions;
    KillOptions killOptions;
    const CLI::App& roam = AddRoam(app, roamOptions, killOptions);
    CLI::App& bench = *app.add_subcommand("bench", "Draws a busy level and the furnished rooms, and times them");
    std::vector<int> surveyed;
    bench.add_option("--levels", surveyed, "Only draws these levels' first frames of greedy play, and times each")
        ->delimiter('-')
        ->expected(1, 2)
        ->check(CLI::PositiveNumber.description(""))
        ->type_name("A-B");
    CLI11_PARSE(app, argc, argv);

    if (soak.parsed()) return Soak(soakOptions) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (roam.parsed() && roam.count("--kills") > 0) {
        killOptions.firstSeed = roamOptions.firstSeed;
        killOptions.jobs = roamOptions.jobs;
        return RoamAndKill(killOptions) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (roam.parsed()) return Roam(roamOptions) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (bench.parsed() && !surveyed.empty()) {
        SurveyLevels(surveyed.front(), surveyed.back());
    } else if (bench.parsed()) {
        std::cout << Bench().Dump() << std::endl;
    } else {
        AnswerCommands(options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
