/*
 * Turns script words into input for a running game: typed text, key presses and chords, held
 * fingers and a query of the log. The table at the end ties each command's name and usage to a
 * handler, which takes the game, the arguments and the answer to fill. Wrong counts and unknown
 * key names are refused before any input is sent. Only the log command writes into the answer.
 */
#include "engine/input/RawInput.h"
#include "playtest/Command.h"

namespace {

// Names are matched exactly, so "shift" is not found. Shift, Control and Alt press the left-hand
// key of each pair.
constexpr std::pair<std::string_view, Key> keyNames[] = {
    {"Escape", Key::Escape},
    {"Enter", Key::Enter},
    {"Space", Key::Space},
    {"Tab", Key::Tab},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Shift", Key::LeftShift},
    {"Control", Key::LeftControl},
    {"Alt", Key::LeftAlt},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"4", Key::Digit4},
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Home", Key::Home},
    {"End", Key::End},
    {"L", Key::L},
};

// Splits the first word at each plus and looks every part up, keeping the written order:
// "Control+L" gives LeftControl, then L.
std::vector<Key> Chord(const Arguments& arguments) {
    std::vector<Key> keys;
    for (const std::string& name : Strings::Split(arguments.Word(0), '+')) {
        const auto* found = std::ranges::find(keyNames, name, &std::pair<std::string_view, Key>::first);
        // The next line reads through the found entry, so this relies on Refuse not returning.
        if (found == std::end(keyNames)) arguments.Refuse();
        keys.push_back(found->second);
    }
    return keys;
}

/// A text in double quotes is read as JSON, so that it may begin or end with spaces.
void Type(Playtest& game, const Arguments& arguments, Json&) {
    const std::string& text = arguments.Text();
    game.Type(text.starts_with('"') ? Json::Parse(text).AsString() : text);
}

void PressKey(Playtest& game, const Arguments& arguments, Json&) {
    if (arguments.Count() > 2) arguments.Refuse();
    const std::vector<Key> keys = Chord(arguments);
    const float hold = arguments.Count() == 2 ? arguments.Seconds(1) : 0;
    // A single key is left to the game's own press. A chord sets the raw key states itself, so
    // that all its keys are down together before the game steps.
    if (keys.size() == 1) return game.PressKey(keys[0], hold);
    for (const Key key : keys) RawInput::SetKey(key, true);
    // The keys are stepped while down even when no time was given and the hold is 0.
    game.Step();
    game.Wait(hold);
    for (const Key key : keys) RawInput::SetKey(key, false);
    game.Step(2);
}

void Hold(Playtest& game, const Arguments& arguments, Json&) {
    // A time and whole pairs make an odd count of at least three: "1 100 200" is one finger, "1
    // 100 200 300 400" is two.
    if (arguments.Count() < 3 || arguments.Count() % 2 == 0) arguments.Refuse();
    std::vector<Vec2> points;
    for (std::size_t i = 1; i < arguments.Count(); i += 2) points.push_back(arguments.Point(i));
    game.HoldFingers(points, arguments.Seconds(0));
}

/// One finger in each corner, then the middle, a tenth of the screen in from the edges.
void Fingers(Playtest& game, const Arguments& arguments, Json&) {
    if (arguments.Count() != 2) arguments.Refuse();
    const int count = arguments.Integer(0);
    if (count < 1 || count > 5) arguments.Refuse();
    const Vec2 size = Screen::Size();
    // Shares of the screen, scaled by its size below; a count of 3 uses the first three places.
    const Vec2 places[] = {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.5f, 0.5f}};
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back(places[i] * size);
    game.HoldFingers(points, arguments.Seconds(1));
}

void LogLines(Playtest& game, const Arguments& arguments, Json& answer) {
    std::vector<std::string> lines = game.TakeLogLines();
    if (arguments.Count() > 0)
        std::erase_if(lines, [&](const std::string& line) { return !Strings::Contains(line, arguments.Text()); });
    answer.Set("lines", ToJson(lines));
}

const Command inputCommands[] = {
    {"type", "TEXT | \"TEXT\"", Type},
    {"key", "NAME[+NAME] [SECONDS]", PressKey},
    {"hold", "SECONDS X Y [X Y]...", Hold},
    {"fingers", "COUNT SECONDS", Fingers},
    {"log", "[TEXT]", LogLines},
};

}  // namespace
