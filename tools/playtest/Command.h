#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/Playtest.h"

/// The words that follow a command's name. Asking for one that is missing or malformed throws the command's usage.
class Arguments {
public:
    Arguments(std::string_view text, std::string usage);

    std::size_t Count() const { return words.size(); }
    /// All of them as they were written, for a name that may hold spaces.
    const std::string& Text() const;
    const std::string& Word(std::size_t index) const;
    bool IsNumber(std::size_t index) const;
    float Number(std::size_t index) const;
    int Integer(std::size_t index) const;
    /// A number that is not negative.
    float Seconds(std::size_t index) const;
    /// Two numbers, in pixels from the top left, as a point of the engine's screen.
    Vec2 Point(std::size_t index) const;

    [[noreturn]] void Refuse() const;

private:
    std::string text;
    std::vector<std::string> words;
    std::string usage;
};

/// One thing that a playtest can be told to do. Defining a constant of this class, in any file here, adds it.
class Command {
public:
    /// Adds what it has to say to `answer`, and throws to fail.
    using Action = void (*)(Playtest& game, const Arguments& arguments, Json& answer);

    /// A name may be several words, as in "until scene". Empty `parameters` means that it takes none.
    Command(std::string_view name, std::string_view parameters, Action action);

    static void Run(Playtest& game, std::string_view line, Json& answer);
    /// One line for each command.
    static std::string Usage();
};
