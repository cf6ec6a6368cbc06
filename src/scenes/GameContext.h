#pragma once

#include "core/singletons/IndestructibleSingletonBehaviour.h"

class LoadingAnimation;

/// What to load, and how.
struct SceneRequest {
    /// In the order in which they are to wake.
    std::vector<std::string> scenes;
    bool isSpecialTransition = false;
    std::vector<std::string> assetBundles;
    /// The bundle context that the bundles go into, and that the next load releases.
    std::string contextName;
    bool additive = false;
    /// When false, only the bundles named like one of the scenes are loaded.
    bool loadBundles = true;
    /// Has the driver make its code for the ways in which a room is drawn while the screen covers the load, once the
    /// old scenes are gone, so that it is held beside no scene but the room.
    bool warmsTheDriver = false;
    /// Large pictures that the new scene shows in its first frame, unpacked on threads of their own while the screen
    /// covers the load rather than by that frame.
    std::vector<std::string> pictures;
};

/// Loads every scene of the game, with its bundles, behind the loading screen.
class GameContext : public Quarvel::Core::IndestructibleSingletonBehaviour<GameContext> {
public:
    /// In this order: before anything is unloaded; when the scenes are in place; when the screen is gone.
    Event<> SceneLoadingEvent;
    Event<> SceneLoadedEvent;
    Event<> SceneFocusEvent;

    /// When bundles are missing the player goes back to the title: raised before it is loaded, and after.
    static inline Event<> OnFallingBack;
    static inline Event<> OnFellBack;

    /// A load that is still running is abandoned where it stands.
    void LoadScene(SceneRequest request);
    bool IsLoadingScene() const { return runningLoad != 0; }
    static bool IsInScene(std::string_view sceneName) { return Scenes::IsLoaded(sceneName); }
    void SetLoadingScreen(const Ref<LoadingAnimation>& loadingAnim);

private:
    using Screen = Ref<LoadingAnimation>;

    Routine LoadSceneAndDownload(SceneRequest request);
    Routine CoverAndLoad(SceneRequest request, Screen screen);
    Routine Cover(Screen screen);
    Routine LeavePreviousScenes();
    static Routine UpdateBundles(std::vector<std::string> bundles, Screen screen);
    static Routine FallBackToSplash(std::string contextName);

    Screen blackLoadingScreen;
    Screen scanLoadingScreen;
    std::string previousSceneContext;
    bool firstSceneLoad = true;
    int loadsStarted = 0;
    int runningLoad = 0;
};
