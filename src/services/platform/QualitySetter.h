#pragma once

#include "core/singletons/SingletonBehaviour.h"

/// Chooses the graphics quality for the device, and measures the frame rate.
class QualitySetter : public SingletonBehaviour<QualitySetter> {
public:
    static constexpr bool useHDBreakParticles = true;

    /// A level that the configuration forces on this model wins, and is looked up afresh on every call.
    void Initialize();
    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level) { qualityLevel = level; }
    float Fps() const { return fps; }

    /// Frames in which this holds are not measured.
    std::function<bool()> isLoadingScene;

private:
    static constexpr float kSampleInterval = 0.5f;
    static constexpr int defaultQualityLevel = 3;

    void OnFrame() override;

    int qualityLevel = 0;
    bool didInit = false;
    float fps = 0;
    float sampleTime = 0;
    int sampleFrames = 0;
};
