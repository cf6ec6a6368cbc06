/*
 * Reads the command line and hands over to one mode: a soak, a roam with or without kills, a
 * survey, a bench, or a session that answers commands from standard input. The clock and the
 * locale are parsed by callbacks while the line is read. A soak or roam that went badly, or an
 * exception, gives a failing exit code.
 */
#include <iostream>

#include "devtools/Devtools.h"
#include "playtest/Bench.h"
#include "playtest/Command.h"
#include "playtest/CommandLine.h"
#include "playtest/IsoTime.h"
#include "playtest/LocaleTag.h"
#include "playtest/Roam.h"
#include "playtest/RoamKills.h"
#include "playtest/Soak.h"

namespace {

void AnswerCommands(const Playtest::Options& options) {
    Playtest game(options);
    // Whether the game has quit is asked first, so that no further line is read after that.
    for (std::string line; !game.HasQuit() && std::getline(std::cin, line);) {
        // Blank lines get no answer. The flush lets a program on the other end of a pipe read each
        // answer before it sends the next command.
        if (!Strings::Trim(line).empty()) std::cout << game.Run(line).Dump() << std::endl;
    }
    game.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    Playtest::Options options;
    options.beforeFirstScene = Devtools::Install;
    const auto readClock = [&options](const std::string& text) {
        options.clock = ParseIsoTime(text);
        return options.clock.has_value();
    };
    PlaytestCommandLine line;
    const auto readLocale = [&options, &line](const std::string& text) {
        const std::optional<DeviceLocale> locale = ParseLocaleTag(text);
        if (locale) options.locale = *locale;
        // These modes take the tag as text, while a game in this process takes the parsed locale.
        line.soak.locale = line.roam.locale = line.kills.locale = text;
        return locale.has_value();
    };
    if (const std::optional<int> exitCode = ReadCommandLine(argc, argv, Command::Usage(), readClock, readLocale, line))
        return *exitCode;
    options.data = line.data;
    options.seed = line.seed;
    if (line.size) options.size = {line.size->first, line.size->second};

    if (line.isSoak) return Soak(line.soak) ? EXIT_SUCCESS : EXIT_FAILURE;
    // Has to come before the plain roam, whose test would match as well.
    if (line.isRoam && line.hasKills) {
        line.kills.firstSeed = line.roam.firstSeed;
        line.kills.jobs = line.roam.jobs;
        return RoamAndKill(line.kills) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (line.isRoam) return Roam(line.roam) ? EXIT_SUCCESS : EXIT_FAILURE;
    // With a single entry, front and back are the same level.
    if (line.isBench && !line.surveyed.empty()) {
        SurveyLevels(line.surveyed.front(), line.surveyed.back());
    } else if (line.isBench) {
        std::cout << Bench().Dump() << std::endl;
    } else {
        AnswerCommands(options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
