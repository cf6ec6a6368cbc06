#pragma once

#include <string>
#include <vector>

#include "core/console/CLI.h"
#include "devtools/debugger/ICommandLine.h"

namespace Quarvel::Vantle::Debugger {

/// Keeps the history that every command line of the process shares.
class CommandLineBase : public ICommandLine {
public:
    static constexpr std::size_t kMaxHistoryEntries = 100;

    const std::vector<std::string>& History() const override { return _history; }
    std::vector<std::string> Commands() const override { return CLI::Commands(); }
    /// Never adds the same text twice in a row.
    void Execute(const std::string& arguments) override;

protected:
    virtual void OnExecute(const std::string& arguments) = 0;

private:
    static inline std::vector<std::string> _history;
};

}  // namespace Quarvel::Vantle::Debugger
