/*
 * Sends three events down one path: each handler gives Forward its message texts and the
 * AudioController method to call. Forward has GetTargetAndBlock read the parameters, then calls
 * that method on the controller it found.
 */
#include "ui/blocks/AudioEvents.h"

#include "engine/Engine.h"
#include "ui/blocks/AudioController.h"

REGISTER_TYPE(AudioEvents, Events);

void AudioEvents::Describe(TypeBuilder<AudioEvents>& type) {
    type.Method("Event_PlaySound", &AudioEvents::Event_PlaySound)
        .Method("Event_PlayMusic", &AudioEvents::Event_PlayMusic)
        .Method("Event_PlayNarration", &AudioEvents::Event_PlayNarration);
}

void AudioEvents::Event_PlaySound(const std::string& parameters) {
    // The two texts are halves of one message with the parameters between them: the first ends in
    // an open bracket, which the second closes.
    Forward("Event_PlaySound(", ") does not contain audio block name parameter. Ignoring event.", parameters,
            &AudioController::PlaySound);
}

void AudioEvents::Event_PlayMusic(const std::string& parameters) {
    Forward("Event_PlayMusic(", ") does not contain music block name parameter. Ignoring event.", parameters,
            &AudioController::PlayMusic);
}

void AudioEvents::Event_PlayNarration(const std::string& parameters) {
    Forward("Event_PlayNarration(", ") does not contain narration block name parameter. Ignoring event.", parameters,
            &AudioController::PlayNarration);
}

void AudioEvents::Forward(std::string_view operation, std::string_view noBlock, const std::string& parameters,
                          Play play) {
    Values values;
    std::string block;
    if (const Ref<AudioController> controller =
            GetTargetAndBlock<AudioController>(operation, parameters, noBlock, values, block)) {
        ((*controller).*play)(block);
    }
}
