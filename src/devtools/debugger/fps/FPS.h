#pragma once

#include "devtools/debugger/Module.h"
#include "engine/base/Event.h"

namespace Quarvel::Vantle::Debugger::Modules::Fps {

/// Measures frames per second over windows of half a second of real time, and announces each measurement.
class FPS : public Module {
public:
    static constexpr float kSampleInterval = 0.5f;

    /// The frames per second of each window, as it closes.
    Event<float> Sample;

    float Fps() const { return _fps; }
    int FrameCount() const { return _frameCount; }

    void OnLoad() override;
    void OnUnload() override;
    void Update() override;

private:
    float _fps = 0;
    float _sampleTime = 0;
    int _sampleFrames = 0;
    int _frameCount = 0;
};

}  // namespace Quarvel::Vantle::Debugger::Modules::Fps
