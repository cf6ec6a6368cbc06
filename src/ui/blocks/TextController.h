#pragma once

#include "ui/blocks/BlocksController.h"
#include "ui/blocks/TextBlock.h"

/// Fades text blocks in and out by name.
class TextController : public BlocksController<TextBlock>, public PlayableController {
public:
    static void Describe(TypeBuilder<TextController>& type);

    /// Over `time` seconds, as `TextBlock::FadeIn` takes it.
    void FadeInText(std::string_view name, float time);
    void FadeOutText(std::string_view name, float time);

    PlayableControllerDelegates::PlayingFinishedEventHandler& PlayingFinished() override { return OnPlayingFinished; }
    bool IsPlaying() const override { return BlocksController::IsPlaying(); }
};
