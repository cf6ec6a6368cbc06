#pragma once

#include "ui/blocks/SceneBlock.h"

/// Plays a list of scenes from the resources one after the other, in a ring: while one idles the next is loaded, and
/// its intro plays over the outro of the one before. It moves on by itself only with autoplay on; otherwise the
/// scene's buttons call `AdvanceFlowManually` and `JumpToPreviousScene`.
class ScenesController : public Component {
public:
    static void Describe(TypeBuilder<ScenesController>& type);

    /// Loads the scene inactive, at the end of `loadedScenes`.
    virtual void LoadScene(const std::string& name);
    void StartScene(int index);
    /// The first path that ends with the name, with its index; else the name itself, with -1.
    std::string GetScenePath(std::string_view name, int& index) const;
    void AdvanceFlow();
    void OnSceneIntroFinished(SceneBlock& scene);
    void OnSceneIdleFinished(SceneBlock& scene);
    void OnSceneOutroFinished(SceneBlock& scene);
    void DestroyScene(const Ref<SceneBlock>& scene);
    /// Only with autoplay off, and while no scene plays.
    void AdvanceFlowManually();
    void JumpToScene(const std::string& name);
    void JumpToPreviousScene();

    void OnStart() override;
    void OnAppPause(bool paused) override;

    /// The resource paths of the scenes, in their order.
    std::vector<std::string> scenes;
    /// The first is the scene that is being advanced.
    std::vector<Ref<SceneBlock>> loadedScenes;

private:
    bool IsAutoplayOn() const;
    /// The first loaded scene, or none with a warning that names what wanted it.
    Ref<SceneBlock> FirstScene(std::string_view asker) const;
};
