#pragma once

#include "ui/blocks/BlocksController.h"
#include "ui/blocks/FlowBlock.h"

/// Plays one state of all its flow blocks at once, and tells when every one of them has finished it.
class FlowController : public BlocksController<FlowBlock> {
public:
    using FlowPlayingFinishedEventHandler = Event<FlowController&>;

    static void Describe(TypeBuilder<FlowController>& type);

    void PlayFlow(FlowBlock::FlowState state);
    void PlayIntroFlow() { PlayFlow(FlowBlock::FlowState::Intro); }
    void PlayIdleFlow() { PlayFlow(FlowBlock::FlowState::Idle); }
    void PlayOutroFlow() { PlayFlow(FlowBlock::FlowState::Outro); }
    void OnFlowBlockFinished(PlayableBlock& block);

    FlowPlayingFinishedEventHandler OnIntroFinished;
    FlowPlayingFinishedEventHandler OnIdleFinished;
    FlowPlayingFinishedEventHandler OnOutroFinished;

private:
    int finishedBlocks = 0;
};
