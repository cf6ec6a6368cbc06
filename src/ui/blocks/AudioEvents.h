#pragma once

#include "ui/blocks/Events.h"

class AudioController;

/// Plays an audio block when a block's message says "target=<controller>, block=<audio block>".
class AudioEvents : public Events {
public:
    static void Describe(TypeBuilder<AudioEvents>& type);

    void Event_PlaySound(const std::string& parameters);
    void Event_PlayMusic(const std::string& parameters);
    void Event_PlayNarration(const std::string& parameters);

private:
    using Play = void (AudioController::*)(std::string_view name);

    void Forward(std::string_view operation, std::string_view noBlock, const std::string& parameters, Play play);
};
