#pragma once

#include "core/singletons/VantleSingleton.h"

/// Mutes and restores all sound when the platform asks for it by message.
class AppAudioHandler : public VantleSingleton<AppAudioHandler> {
public:
    static void Describe(TypeBuilder<AppAudioHandler>& type);

    bool IsAudioEnabled();
    /// Enabling brings back the volume from before, or else full volume.
    void SetAudioEnabled(bool enable);
    /// "true", in any case, enables; anything else disables.
    void SetAudioState(const std::string& strIsEnabled);
    void UpdateStatus();
    void ResetVolumeCache() { volumeCache.reset(); }

private:
    void OnDestroy() override { SetAllowRecreate(true); }

    bool isAudioEnabled = false;
    std::optional<float> volumeCache;
};
