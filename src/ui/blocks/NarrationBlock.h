#pragma once

#include "ui/blocks/AudioBlock.h"

/// An audio block for the narrator's voice, which follows the narration setting.
class NarrationBlock : public AudioBlock {
public:
    bool IsSettingOn() const override;

protected:
    Event<bool>* SettingChanged(GenericSettings& settings) const override;
};
