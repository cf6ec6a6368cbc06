#include "devtools/debugger/CommandLineDrawer.h"

#include "engine/base/Math.h"

namespace Quarvel::Vantle::Debugger {

namespace CommandLineDrawer {

namespace {

struct Completion {
    std::string head;
    std::string last;
    std::vector<std::string> candidates;
};

Completion Candidates(const std::vector<std::string>& commands, const std::string& line) {
    const std::size_t cut = line.rfind(';');
    Completion completion;
    completion.head = cut == std::string::npos ? "" : line.substr(0, cut + 1);
    completion.last = cut == std::string::npos ? line : line.substr(cut + 1);
    for (const std::string& name : commands)
        if (name.starts_with(completion.last)) completion.candidates.push_back(name);
    return completion;
}

std::string CommonPrefix(const std::vector<std::string>& names) {
    std::string prefix = names.front();
    for (const std::string& name : names) {
        std::size_t same = 0;
        while (same < prefix.size() && same < name.size() && prefix[same] == name[same]) ++same;
        prefix.resize(same);
    }
    return prefix;
}

}  // namespace

std::string Complete(const std::vector<std::string>& commands, const std::string& line) {
    const Completion completion = Candidates(commands, line);
    if (completion.candidates.empty()) return line;
    const std::string prefix = CommonPrefix(completion.candidates);
    return prefix.size() > completion.last.size() ? completion.head + prefix : line;
}

bool HandleKey(ICommandLine& commandLine, Key key, State& state) {
    const int length = static_cast<int>(commandLine.History().size());
    switch (key) {
        case Key::Enter:
            commandLine.Execute(state.input);
            state.historyIndex = static_cast<int>(commandLine.History().size());
            state.input.clear();
            state.autoComplete = false;
            return true;
        case Key::Tab: {
            const std::string completed = Complete(commandLine.Commands(), state.input);
            if (completed != state.input) {
                state.input = completed;
                state.snapToEnd = true;
                state.autoComplete = false;
                return true;
            }
            if (Candidates(commandLine.Commands(), state.input).candidates.size() > 1) state.autoComplete = true;
            return false;
        }
        case Key::Escape:
            state.historyIndex = length;
            state.input.clear();
            return false;
        case Key::Up:
            if (length == 0) return false;
            state.historyIndex = Clamp(state.historyIndex - 1, 0, length - 1);
            state.input = commandLine.History()[state.historyIndex];
            state.snapToEnd = true;
            state.autoComplete = false;
            return true;
        case Key::Down: {
            if (length == 0) return false;
            const int next = Clamp(state.historyIndex + 1, 0, length);
            if (next < length) {
                state.historyIndex = next;
                state.input = commandLine.History()[next];
                state.snapToEnd = true;
                state.autoComplete = false;
            } else {
                state.historyIndex = length;
                state.input.clear();
            }
            return true;
        }
        default: return false;
    }
}

}  // namespace CommandLineDrawer

}  // namespace Quarvel::Vantle::Debugger
