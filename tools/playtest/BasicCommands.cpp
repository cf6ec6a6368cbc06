/*
 * Carries out the basic playtest commands. Each handler reads its values from the arguments,
 * passes them to the running game and, if it has something to report, sets fields of the JSON
 * answer. The table at the end ties a command's words and the usage of its arguments to its
 * handler, so a new command needs both a function and a row.
 */
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace {

void Wait(Playtest& game, const Arguments& arguments, Json&) {
    if (arguments.Count() != 1) arguments.Refuse();
    game.Wait(arguments.Seconds(0));
}

void UntilScene(Playtest& game, const Arguments& arguments, Json&) {
    const std::string& name = arguments.Text();
    game.WaitUntil([&] { return Scenes::IsLoaded(name); }, "the scene " + name);
}

void UntilVisible(Playtest& game, const Arguments& arguments, Json&) {
    const std::string& name = arguments.Text();
    game.WaitUntil([&] { return !Sight::FindVisible(name).empty(); }, name + " to be visible");
}

void Tap(Playtest& game, const Arguments& arguments, Json&) {
    // Only two numbers make a point; "Play 2" is still looked up as an object's name.
    const bool isPoint = arguments.Count() == 2 && arguments.IsNumber(0) && arguments.IsNumber(1);
    game.Tap(isPoint ? arguments.Point(0) : Sight::PointToTap(arguments.Text()));
}

void Drag(Playtest& game, const Arguments& arguments, Json&) {
    if (arguments.Count() > 6) arguments.Refuse();
    // Arguments 0 to 3 are the two points, 4 is the duration and 5 the optional hold.
    const float hold = arguments.Count() == 6 ? arguments.Seconds(5) : 0;
    game.Drag(arguments.Point(0), arguments.Point(2), arguments.Seconds(4), hold);
}

void Pinch(Playtest& game, const Arguments& arguments, Json&) {
    if (arguments.Count() != 1 || arguments.Number(0) <= 0) arguments.Refuse();
    game.Pinch(arguments.Number(0));
}

void Back(Playtest& game, const Arguments&, Json&) { game.PressBack(); }

Json DescribeMoments(const std::vector<Playtest::Moment>& moments) {
    Json list = Json::Array();
    for (const Playtest::Moment& moment : moments) {
        // Times are rounded to thousandths of a second: 1.23456 becomes 1.235.
        list.Push(Json::Object(
            {{"name", moment.name}, {"frame", moment.frame}, {"time", std::round(moment.seconds * 1000) / 1000}}));
    }
    return list;
}

void Sounds(Playtest& game, const Arguments&, Json& answer) {
    // Taken once and used for both lists, which therefore match entry by entry: "events" has the
    // names alone, "posted" adds frame and time.
    const std::vector<Playtest::Moment> sounds = game.TakeTimedSounds();
    Json names = Json::Array();
    for (const Playtest::Moment& sound : sounds) names.Push(sound.name);
    answer.Set("events", std::move(names));
    answer.Set("posted", DescribeMoments(sounds));
}

void BoardEvents(Playtest& game, const Arguments&, Json& answer) {
    answer.Set("events", DescribeMoments(game.TakeBoardEvents()));
}

void Suspend(Playtest& game, const Arguments&, Json&) { game.Suspend(); }

void Quit(Playtest& game, const Arguments&, Json&) { game.Quit(); }

void Restart(Playtest& game, const Arguments& arguments, Json&) {
    if (arguments.Count() > 1) arguments.Refuse();
    // The time away is rounded to whole seconds, and is 0 when not given.
    game.Restart(std::chrono::seconds(arguments.Count() == 1 ? RoundToInt(arguments.Seconds(0)) : 0));
}

const Command basicCommands[] = {
    {"wait", "SECONDS", Wait},
    {"until scene", "NAME", UntilScene},
    {"until visible", "OBJECT", UntilVisible},
    {"tap", "OBJECT | X Y", Tap},
    {"drag", "X1 Y1 X2 Y2 SECONDS [HOLD]", Drag},
    {"pinch", "FACTOR", Pinch},
    {"back", "", Back},
    {"sounds", "", Sounds},
    {"events", "", BoardEvents},
    {"suspend", "", Suspend},
    {"quit", "", Quit},
    {"restart", "[SECONDS_AWAY]", Restart},
};

}  // namespace
