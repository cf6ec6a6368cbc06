#pragma once

#include "ui/blocks/AudioBlock.h"
#include "ui/blocks/BlocksController.h"

/// Starts audio blocks by name: sounds, music and narration.
class AudioController : public BlocksController<AudioBlock>, public PlayableController {
public:
    static void Describe(TypeBuilder<AudioController>& type);

    void PlaySound(std::string_view name);
    /// Only a music block of that name.
    void PlayMusic(std::string_view name);
    /// Only a narration block of that name.
    void PlayNarration(std::string_view name);

    PlayableControllerDelegates::PlayingFinishedEventHandler& PlayingFinished() override { return OnPlayingFinished; }
    bool IsPlaying() const override { return BlocksController::IsPlaying(); }

private:
    void Start(const Ref<AudioBlock>& block);
};
