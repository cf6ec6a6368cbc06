#pragma once

#include "content/ContentManagerController.h"
#include "scenes/LoadingAnimation.h"

/// Takes the game from a cold start to the splash scene: content, interface, remote manifest and sound, in that order.
class Bootstrap : public Component {
public:
    static void Describe(TypeBuilder<Bootstrap>& type);

private:
    void OnStart() override;
    static void RecordThisStart();

    Routine InitializeContentManagerController();
    Routine InitializeUI();
    Routine UpdateRemoteManifest();
    Routine InitializeSound();
    void OnEnteredContentInitializationLevel(ContentInitializationLevel level);
    void StartGame();

    /// Outlives this scene, and with it the managers that are put below it.
    Ref<SceneObject> managersTransform;

    Ref<LoadingAnimation> loadingAnimation;
    std::string loadingTextKey;
};
