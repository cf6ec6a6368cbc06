/*
 * Ties an audio block to the narration switch, reading its value and handing out its change event;
 * without settings narration counts as on.
 */
#include "ui/blocks/NarrationBlock.h"

#include "engine/Engine.h"
#include "ui/blocks/GenericSettings.h"

REGISTER_TYPE(NarrationBlock, AudioBlock);

bool NarrationBlock::IsSettingOn() const {
    const Ref<GenericSettings> settings = GenericSettings::Find(Object().Name());
    return !settings || settings->Narration();
}

Event<bool>* NarrationBlock::SettingChanged(GenericSettings& settings) const { return &settings.OnNarrationChanged; }
