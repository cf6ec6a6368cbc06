#pragma once

#include "ui/blocks/FlowController.h"

/// One scene of a sequence, on the scene's root: its flow controller plays its states, and each state ends only once
/// the scene's media controllers have finished too.
class SceneBlock : public FlowBlock {
public:
    using ScenePlayingFinishedEventHandler = Event<SceneBlock&>;

    static void Describe(TypeBuilder<SceneBlock>& type);

    void OnWake() override;
    void PlayIntro();
    void PlayIdle();
    void PlayOutro();
    void OnFlowAnimationFinished(FlowController& controller);
    void OnControllerFinished(PlayableController& controller);
    void DoAllControllersFinished();
    /// Sounds do not count, so that they never hold the flow's animation back.
    bool IsPlayingSelf() const override;

    /// Resource paths, or names, of the scenes around it; the scenes controller fills those left empty.
    std::string nextScene;
    std::string previousScene;
    bool preloadNextScene = true;

    ScenePlayingFinishedEventHandler OnSceneIntroFinished;
    ScenePlayingFinishedEventHandler OnSceneIdleFinished;
    ScenePlayingFinishedEventHandler OnSceneOutroFinished;

private:
    void Listen(FlowController::FlowPlayingFinishedEventHandler& finished);

    Ref<FlowController> flowController;
    std::vector<Ref<Component>> playableControllers;
    int finishedControllers = 0;
};
