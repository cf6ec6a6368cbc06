#pragma once

#include <string_view>

#include "core/console/CLI.h"

namespace Quarvel::Vantle::Debugger {

/// The older way to register a command, which `CLI` has taken over.
namespace CommandLine {
[[deprecated("use CLI::RegisterCommand")]] void RegisterCommand(std::string_view command, CLI::CommandDelegate function,
                                                                std::string_view help);
[[deprecated("use CLI::UnregisterCommand")]] void UnregisterCommand(std::string_view command);
}  // namespace CommandLine

}  // namespace Quarvel::Vantle::Debugger
