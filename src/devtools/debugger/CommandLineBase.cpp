/*
 * Records each non-empty command line in a bounded history, leaving out immediate repeats, and
 * passes it to `OnExecute`.
 */
#include "devtools/debugger/CommandLineBase.h"

namespace Quarvel::Vantle::Debugger {

void CommandLineBase::Execute(const std::string& arguments) {
    if (arguments.empty()) return;
    if (_history.empty() || _history.back() != arguments) {
        // Trims to one below the limit, which leaves room for the new entry.
        if (_history.size() > kMaxHistoryEntries - 1)
            _history.erase(_history.begin(), _history.end() - (kMaxHistoryEntries - 1));
        _history.push_back(arguments);
    }
    OnExecute(arguments);
}

}  // namespace Quarvel::Vantle::Debugger
