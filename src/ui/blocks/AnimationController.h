/*
 * Joins the lookup of named blocks to the PlayableController interface.
 */
#pragma once

#include "ui/blocks/AnimationBlock.h"
#include "ui/blocks/BlocksController.h"

/// Starts animation blocks by name.
class AnimationController : public BlocksController<AnimationBlock>, public PlayableController {
public:
    static void Describe(TypeBuilder<AnimationController>& type);

    void PlayAnimation(std::string_view name);

    PlayableControllerDelegates::PlayingFinishedEventHandler& PlayingFinished() override { return OnPlayingFinished; }
    // The qualified call reaches the answer of the blocks; unqualified, it would call itself
    // without end.
    bool IsPlaying() const override { return BlocksController::IsPlaying(); }
};
