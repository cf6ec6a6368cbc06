/*
 * Keeps a table of commands by name, filled as Command objects are constructed, and runs the one
 * that a line of text begins with. Run cuts off the name, wraps the rest in Arguments and passes
 * it to the entry's action. Reading a missing or malformed word throws the usage stored with the
 * entry.
 */
#include "playtest/Command.h"

namespace {

struct Entry {
    std::string usage;
    bool takesArguments;
    Command::Action action;
};

// A static inside a function is built on first use, so constants in other source files can
// register in whatever order those files are initialised.
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

Arguments::Arguments(std::string_view text, std::string usage)
    : text(Strings::Trim(text)), words(Strings::SplitSkippingEmpty(this->text, ' ')), usage(std::move(usage)) {}

const std::string& Arguments::Text() const {
    if (text.empty()) Refuse();
    return text;
}

const std::string& Arguments::Word(std::size_t index) const {
    if (index >= words.size()) Refuse();
    return words[index];
}

bool Arguments::IsNumber(std::size_t index) const {
    // NAN stands in for text that does not parse, so one test turns away both that and infinities.
    return index < words.size() && std::isfinite(Strings::ParseFloat(words[index]).value_or(NAN));
}

float Arguments::Number(std::size_t index) const {
    if (!IsNumber(index)) Refuse();
    return *Strings::ParseFloat(words[index]);
}

int Arguments::Integer(std::size_t index) const {
    const std::optional<int> number = Strings::ParseInt(Word(index));
    if (!number) Refuse();
    return *number;
}

float Arguments::Seconds(std::size_t index) const {
    if (Number(index) < 0) Refuse();
    return Number(index);
}

// Input counts y downwards and the screen upwards: at a height of 1000, "20 100" becomes (20,
// 900).
Vec2 Arguments::Point(std::size_t index) const { return {Number(index), Screen::Size().y - Number(index + 1)}; }

void Arguments::Refuse() const { throw std::invalid_argument("usage: " + usage); }

Command::Command(std::string_view name, std::string_view parameters, Action action) {
    const std::string usage(Strings::Trim(fmt::format("{} {}", name, parameters)));
    Registry().emplace(name, Entry{usage, !parameters.empty(), action});
}

void Command::Run(Playtest& game, std::string_view line, Json& answer) {
    // The added space lets a bare name match, and keeps "until scenery" from matching "until
    // scene".
    const std::string spaced = Strings::ReplaceAll(Strings::Trim(line), "\t", " ") + ' ';
    for (const auto& [name, entry] : Registry()) {
        if (!spaced.starts_with(name + ' ')) continue;
        const Arguments arguments(spaced.substr(name.size()), entry.usage);
        if (!entry.takesArguments && arguments.Count() > 0) arguments.Refuse();
        return entry.action(game, arguments, answer);
    }
    throw std::invalid_argument(fmt::format("unknown command \"{}\"", Strings::Trim(line)));
}

std::string Command::Usage() {
    std::string lines;
    for (const auto& [name, entry] : Registry()) lines += fmt::format("  {}\n", entry.usage);
    return lines;
}
