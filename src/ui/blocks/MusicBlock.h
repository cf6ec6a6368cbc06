#pragma once

#include "ui/blocks/AudioBlock.h"

/// An audio block for music: it follows the music setting, starts over when music is switched on again, and never
/// keeps a controller waiting. Without a source of its own it plays on the main camera.
class MusicBlock : public AudioBlock {
public:
    void OnWake() override;
    bool IsLoopedSelf() const override { return true; }
    bool IsSettingOn() const override;
    void OnSettingChanged(bool on) override;

protected:
    Event<bool>* SettingChanged(GenericSettings& settings) const override;
};
