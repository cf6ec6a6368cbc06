/*
 * Starts one flow state on all its blocks and reports when the last of them finishes. PlayFlow
 * resets the count and subscribes to each block; OnFlowBlockFinished counts and raises the event
 * of the state that ended. Empty entries in `blocks` are skipped in both places, so they never
 * hold a flow up.
 */
#include "ui/blocks/FlowController.h"

#include "engine/Engine.h"

REGISTER_TYPE(FlowController, Component);

void FlowController::Describe(TypeBuilder<FlowController>& type) { DescribeBlocks(type); }

void FlowController::PlayFlow(FlowBlock::FlowState state) {
    Log::Info("Playing flow: {} on scene: {}", EnumName(state), Object().Name());
    // Starts the count again, so finishes from a flow that was cut short don't add to this one.
    finishedBlocks = 0;
    for (const Ref<FlowBlock>& block : blocks) {
        if (!block) continue;
        block->PlayState(state);
        // Each block's finish counts once for each flow, however often the controller played.
        block->OnPlayingFinished.Unsubscribe(this, &FlowController::OnFlowBlockFinished);
        block->OnPlayingFinished.Subscribe(this, &FlowController::OnFlowBlockFinished);
    }
}

void FlowController::OnFlowBlockFinished(PlayableBlock& block) {
    block.OnPlayingFinished.Unsubscribe(this, &FlowController::OnFlowBlockFinished);
    // With three entries of which one is empty, the second finish completes the flow. If no entry
    // is live, no finish arrives and no event is raised.
    if (++finishedBlocks != std::ranges::count_if(blocks, [](const Ref<FlowBlock>& live) { return bool(live); }))
        return;
    const Ref<FlowBlock> flow = Ref<PlayableBlock>(block).As<FlowBlock>();
    // The state is read from the block that finished last, not remembered from PlayFlow.
    const FlowBlock::FlowState state = flow ? flow->State() : FlowBlock::FlowState::Intro;
    Log::Info("Finished flow: {} on scene: {}", EnumName(state), Object().Name());
    switch (state) {
        case FlowBlock::FlowState::Intro: OnIntroFinished.Raise(*this); break;
        case FlowBlock::FlowState::Idle: OnIdleFinished.Raise(*this); break;
        case FlowBlock::FlowState::Outro: OnOutroFinished.Raise(*this); break;
    }
}
