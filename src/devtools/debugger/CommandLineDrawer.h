#pragma once

#include <string>
#include <vector>

#include "devtools/debugger/ICommandLine.h"
#include "engine/input/Key.h"

namespace Quarvel::Vantle::Debugger {

/// The keys of the command-line field: Enter runs the line, Tab completes its last command, Escape empties it, the
/// arrows walk the history.
namespace CommandLineDrawer {

inline constexpr char kTextFieldName[] = "TextField_CommandLine";

/// The state that belongs to the window that draws the field.
struct State {
    std::string input;
    int historyIndex = 0;
    bool autoComplete = false;
    bool snapToEnd = false;
};

/// Answers whether the key was taken.
bool HandleKey(ICommandLine& commandLine, Key key, State& state);
/// The text that Tab makes of a line; the line itself when there is nothing to add.
std::string Complete(const std::vector<std::string>& commands, const std::string& line);

}  // namespace CommandLineDrawer

}  // namespace Quarvel::Vantle::Debugger
