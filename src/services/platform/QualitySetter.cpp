/*
 * Picks a graphics level for the device and averages the frame rate over short windows.
 * `Initialize` looks for a level forced on the model and otherwise goes by the shader level; the
 * sampling in `OnFrame` does not depend on it.
 */
#include "services/platform/QualitySetter.h"

#include "data/ConfigManager.h"
#include "engine/platform/Device.h"

REGISTER_TYPE(QualitySetter, Component);

namespace {

constexpr int highestLevel = 6;
constexpr int capableShaderLevel = 30;

std::optional<int> ForcedLevelOf(const std::string& model) {
    // An empty name would be found in every list.
    if (model.empty()) return std::nullopt;
    // Goes from 6 down to 0, so a model named in several lists gets the highest of their levels.
    for (int level = highestLevel; level >= 0; --level) {
        const std::string models = ConfigManager::General().GetString(fmt::format("FORCED_QUALITY_{}", level));
        if (Strings::Contains(models, model)) return level;
    }
    return std::nullopt;
}

}  // namespace

void QualitySetter::Initialize() {
    if (didInit) return;
    const std::string model = Device::Current().Model();
    Log::Info("[QualitySetting] Device Model: {}", model);
    if (const std::optional<int> forced = ForcedLevelOf(model)) {
        Log::Info("[QualitySetting] Setting Quality setting to : {}", *forced);
        SetQualityLevel(*forced);
        return;
    }
    SetQualityLevel(Device::Current().ShaderLevel() < capableShaderLevel ? 0 : defaultQualityLevel);
    didInit = true;
}

void QualitySetter::OnFrame() {
    if (isLoadingScene && isLoadingScene()) return;
    sampleTime += Time::UnscaledDelta();
    ++sampleFrames;
    if (sampleTime < kSampleInterval) return;
    // Divides by the time really elapsed rather than by the interval: 31 frames in 0.51 seconds
    // give about 60.8.
    fps = static_cast<float>(sampleFrames) / sampleTime;
    sampleTime = 0;
    sampleFrames = 0;
}
