#pragma once

#include <array>

#include "devtools/debugger/DebuggerSharedGUI.h"
#include "devtools/debugger/fps/FPS.h"

namespace Quarvel::Vantle::Debugger::Modules::Fps {

/// The last measurement in the top-right corner, yellow when low and red when very low.
class GUIFPS : public GuiComponent {
public:
    static std::string Command(const std::vector<std::string>& argv);
    void OnGUI() override;

    float _midFPS = 20;
    float _lowFPS = 10;
    Color _midFPSColor{1, 235.0f / 255, 4.0f / 255, 1};
    Color _lowFPSColor{1, 0, 0, 1};

private:
    void OnEnable() override;

    FPS* _fpsModule = nullptr;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Fps
