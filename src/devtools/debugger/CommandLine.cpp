/*
 * Forwards registration and removal of commands to `CLI` unchanged and keeps no list of its own.
 */
#include "devtools/debugger/CommandLine.h"

namespace Quarvel::Vantle::Debugger {

void CommandLine::RegisterCommand(std::string_view command, CLI::CommandDelegate function, std::string_view help) {
    CLI::RegisterCommand(command, std::move(function), help);
}

void CommandLine::UnregisterCommand(std::string_view command) { CLI::UnregisterCommand(command); }

}  // namespace Quarvel::Vantle::Debugger
