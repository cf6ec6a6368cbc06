#pragma once

#include <memory>
#include <string>

#include "devtools/debugger/GUIScrollWindowBase.h"
#include "devtools/debugger/LocalCommandLine.h"

namespace Quarvel::Vantle::Debugger {

/// The command panel: one group of the button tree at a time, at the right edge of the screen.
class GUIButtons : public GUIScrollWindowBase {
public:
    static void Describe(TypeBuilder<GUIButtons>& type);
    static constexpr int kButtonWindowID = 1;
    /// Beside the console, on a screen wider than it is tall.
    static constexpr float kPanelWidth = 284;

    /// The path of the group shown.
    const std::string& GroupPath() const { return _group; }
    void OnGUI() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void UpdateRect();

    std::unique_ptr<LocalCommandLine> _commandLine;
    std::string _group;
};

}  // namespace Quarvel::Vantle::Debugger
