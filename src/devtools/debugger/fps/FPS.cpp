#include "devtools/debugger/fps/FPS.h"

#include "core/console/CommandPanel.h"
#include "engine/base/Time.h"

namespace Quarvel::Vantle::Debugger::Modules::Fps {

namespace {
const ModuleDeclaration fpsDeclaration(
    "Quarvel.Vantle.Debugger.Modules.Fps.FPS", [] { return std::make_unique<FPS>(); }, AutoLoadModuleAttribute{});
}  // namespace

void FPS::OnLoad() {
    _fps = 0;
    _sampleTime = 0;
    _sampleFrames = 0;
    _frameCount = 0;
    CommandPanel::RegisterButton("fps/gui", "fps.gui");
    CommandPanel::RegisterButton("fps/graph", "fps.graph");
}

void FPS::OnUnload() {
    CommandPanel::UnregisterButton("fps/gui");
    CommandPanel::UnregisterButton("fps/graph");
}

void FPS::Update() {
    ++_frameCount;
    ++_sampleFrames;
    _sampleTime += Time::UnscaledDelta();
    if (_sampleTime < kSampleInterval) return;
    _fps = static_cast<float>(_sampleFrames) / _sampleTime;
    _sampleFrames = 0;
    _sampleTime = 0;
    Sample.Raise(_fps);
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Fps
