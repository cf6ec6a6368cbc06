/*
 * Runs a scene's intro, idle and outro and reports the end of each in two stages. First the flow
 * controller's animation finishes; then the media controllers still playing at that moment are
 * waited for, with finishedControllers counting those that are done. The event raised last depends
 * on the block's current state, so the state has to be advanced before the matching Play method is
 * called.
 */
#include "ui/blocks/SceneBlock.h"

#include "engine/Engine.h"
#include "ui/blocks/AudioController.h"

REGISTER_TYPE(SceneBlock, FlowBlock);

namespace {

// Dereferences without a check, so callers rule out null handles first, and OnWake keeps other
// types out of the list.
PlayableController& AsController(const Ref<Component>& component) { return *component.As<PlayableController>(); }

}  // namespace

void SceneBlock::Describe(TypeBuilder<SceneBlock>& type) {
    type.Field("nextScene", &SceneBlock::nextScene)
        .Field("previousScene", &SceneBlock::previousScene)
        .Field("preloadNextScene", &SceneBlock::preloadNextScene)
        .Field("flowController", &SceneBlock::flowController)
        .Field("playableControllers", &SceneBlock::playableControllers);
}

void SceneBlock::OnWake() {
    FlowBlock::OnWake();
    if (!flowController) flowController = GetComponent<FlowController>();
    if (!flowController) {
        flowController = Object().AddComponent<FlowController>();
        // A scene without a flow controller gets one that drives this block alone.
        flowController->blocks = {Ref<FlowBlock>(this)};
    }
    std::erase_if(playableControllers, [](const Ref<Component>& each) { return !each.Is<PlayableController>(); });
    if (playableControllers.empty()) {
        for (const Ref<Component>& component : Object().Components()) {
            if (component.Is<PlayableController>()) playableControllers.push_back(component);
        }
    }
}

void SceneBlock::PlayIntro() {
    // Subscribing before the start means that a finish raised during the call is heard too.
    Listen(flowController->OnIntroFinished);
    flowController->PlayIntroFlow();
}

void SceneBlock::PlayIdle() {
    Listen(flowController->OnIdleFinished);
    flowController->PlayIdleFlow();
}

void SceneBlock::PlayOutro() {
    Listen(flowController->OnOutroFinished);
    flowController->PlayOutroFlow();
}

void SceneBlock::Listen(FlowController::FlowPlayingFinishedEventHandler& finished) {
    finished.Unsubscribe(this, &SceneBlock::OnFlowAnimationFinished);
    finished.Subscribe(this, &SceneBlock::OnFlowAnimationFinished);
}

void SceneBlock::OnFlowAnimationFinished(FlowController& controller) {
    // Drops all three subscriptions, whichever flow has ended, so the next state starts with none
    // left over.
    for (auto* finished : {&controller.OnIntroFinished, &controller.OnIdleFinished, &controller.OnOutroFinished}) {
        finished->Unsubscribe(this, &SceneBlock::OnFlowAnimationFinished);
    }
    finishedControllers = 0;
    for (const Ref<Component>& component : playableControllers) {
        // Null or silent controllers count as finished at once. With three controllers of which
        // one plays, the count is 2 here and that one's finish makes it 3; with an empty list 0 >=
        // 0 ends the state immediately.
        if (!component || !AsController(component).IsPlaying()) {
            ++finishedControllers;
            continue;
        }
        PlayableController& playable = AsController(component);
        playable.PlayingFinished().Unsubscribe(this, &SceneBlock::OnControllerFinished);
        playable.PlayingFinished().Subscribe(this, &SceneBlock::OnControllerFinished);
    }
    if (finishedControllers >= static_cast<int>(playableControllers.size())) DoAllControllersFinished();
}

void SceneBlock::OnControllerFinished(PlayableController& controller) {
    controller.PlayingFinished().Unsubscribe(this, &SceneBlock::OnControllerFinished);
    if (++finishedControllers >= static_cast<int>(playableControllers.size())) DoAllControllersFinished();
}

void SceneBlock::DoAllControllersFinished() {
    switch (state) {
        case FlowState::Intro: OnSceneIntroFinished.Raise(*this); break;
        case FlowState::Idle: OnSceneIdleFinished.Raise(*this); break;
        case FlowState::Outro: OnSceneOutroFinished.Raise(*this); break;
    }
}

bool SceneBlock::IsPlayingSelf() const {
    for (const Ref<Component>& component : playableControllers) {
        if (component && !component.Is<AudioController>() && AsController(component).IsPlaying()) return true;
    }
    return FlowBlock::IsPlayingSelf();
}
