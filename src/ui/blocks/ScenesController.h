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
    /// Playing, or in a state whose end has not come: a state ends only once its sounds have, which playing leaves out.
    bool IsUnderWay(const Ref<SceneBlock>& scene) const;
    void Await(const Ref<SceneBlock>& scene);
    void Heard(const SceneBlock& scene);
    bool IsAutoplayOn() const;
    /// The first loaded scene, or none with a warning that names what wanted it.
    Ref<SceneBlock> FirstScene(std::string_view asker) const;

    /// The scenes whose current state has begun and not yet ended.
    std::vector<Ref<SceneBlock>> awaited;
};
