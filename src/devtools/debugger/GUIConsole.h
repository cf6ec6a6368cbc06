#pragma once

#include <functional>
#include <memory>

#include "core/console/CLIAttributes.h"
#include "devtools/debugger/CommandLineDrawer.h"
#include "devtools/debugger/Console.h"
#include "devtools/debugger/GUIScrollWindowBase.h"
#include "devtools/debugger/LocalCommandLine.h"

namespace Quarvel::Vantle::Debugger {

/// The console window: the console's lines above the command line, beside the command panel.
class GUIConsole : public GUIScrollWindowBase {
public:
    static void Describe(TypeBuilder<GUIConsole>& type);
    static constexpr int kConsoleWindowID = 0;

    bool isVisible() const { return visible(); }
    bool SnapToLatest() const { return _snapToLatest; }
    void SetSnapToLatest(bool snap) { _snapToLatest = snap; }
    bool WrapContent() const { return _wrapContent; }
    void SetWrapContent(bool wrap) { _wrapContent = wrap; }
    void SetInput(const std::string& text);
    const std::string& Input() const { return _line.input; }
    Console& GetConsole() { return *_console; }

    std::string CommandClear(const std::vector<std::string>& argv);
    std::string CommandToggleInfo(const std::vector<std::string>& argv);
    std::string CommandToggleWarning(const std::vector<std::string>& argv);
    std::string CommandToggleError(const std::vector<std::string>& argv);
    std::string CommandToggleException(const std::vector<std::string>& argv);
    /// "Console.WrapContent": flips the wrapping, or sets it to the boolean given.
    std::string CommandWrapContent(const std::vector<std::string>& argv);

    static const CLIInstanceCommand<GUIConsole> cliCommands[6];

    void OnGUI() override;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;
    void UpdateRect();
    void DrawContents();
    void DrawCommandLine();

    bool _snapToLatest = true;
    CommandLineDrawer::State _line;
    bool _wrapContent = true;
    std::function<void(int)> _windowFunction;
    /// The list's scroll position when the rows were last laid out.
    Vec2 _layoutScroll{0};
    float _scrollHeight = 0;
    bool _focusLine = false;
    std::unique_ptr<Console> _console;
    std::unique_ptr<LocalCommandLine> _commandLine;
};

}  // namespace Quarvel::Vantle::Debugger
