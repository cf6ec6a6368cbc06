#pragma once

#include <array>

#include "devtools/debugger/DebuggerSharedGUI.h"
#include "devtools/debugger/fps/FPS.h"

namespace Quarvel::Vantle::Debugger::Modules::Fps {

/// A bar for each of the last 60 measurements, newest on the left, over a scale every 15 frames per second.
class GUIFPSGraph : public GuiComponent {
public:
    static constexpr int kSampleBufferSize = 60;

    static std::string Command(const std::vector<std::string>& argv);
    void OnSample(float fps);
    const std::array<float, kSampleBufferSize>& Samples() const { return _samples; }
    float MaxFrame() const { return _maxFrame; }
    void OnGUI() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    FPS* _fps = nullptr;
    std::array<float, kSampleBufferSize> _samples{};
    float _maxFrame = 0;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Fps
