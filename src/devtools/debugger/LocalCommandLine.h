#pragma once

#include <string>

#include "core/console/CLI.h"
#include "devtools/debugger/CommandLineBase.h"

namespace Quarvel::Vantle::Debugger {

/// Runs what it is given through the interpreter.
class LocalCommandLine : public CommandLineBase {
protected:
    void OnExecute(const std::string& arguments) override { CLI::Execute(arguments); }
};

}  // namespace Quarvel::Vantle::Debugger
