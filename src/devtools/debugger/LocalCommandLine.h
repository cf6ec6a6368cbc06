#pragma once

#include <string>

#include "core/console/CLI.h"
#include "devtools/debugger/CommandLineBase.h"
#include "devtools/debugger/VantleConsoleAppender.h"

namespace Quarvel::Vantle::Debugger {

/// Runs what it is given through the interpreter, and shows in the console a command that failed.
class LocalCommandLine : public CommandLineBase {
protected:
    void OnExecute(const std::string& arguments) override {
        const std::optional<std::string> failure = CLI::Execute(arguments);
        if (failure) VantleConsoleAppender::MesageReceived(*failure, "", errorLogType);
    }

private:
    static constexpr int errorLogType = 0;
};

}  // namespace Quarvel::Vantle::Debugger
