#include "devtools/debugger/CommandLine.h"

namespace Quarvel::Vantle::Debugger {

void CommandLineBase::Execute(const std::string& arguments) {
    if (arguments.empty()) return;
    if (_history.empty() || _history.back() != arguments) {
        if (_history.size() > kMaxHistoryEntries - 1)
            _history.erase(_history.begin(), _history.end() - (kMaxHistoryEntries - 1));
        _history.push_back(arguments);
    }
    OnExecute(arguments);
}

void CommandLine::RegisterCommand(std::string_view command, CLI::CommandDelegate function, std::string_view help) {
    CLI::RegisterCommand(command, std::move(function), help);
}

void CommandLine::UnregisterCommand(std::string_view command) { CLI::UnregisterCommand(command); }

}  // namespace Quarvel::Vantle::Debugger
