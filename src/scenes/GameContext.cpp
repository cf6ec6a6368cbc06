/*
 * Runs a scene load as a chain of coroutines behind a loading screen. LoadScene drops the load in
 * progress and starts LoadSceneAndDownload, which picks the screen, leaves the work to
 * CoverAndLoad and then reveals the result. CoverAndLoad covers the game, leaves the old scenes
 * unless the load is additive, updates and loads bundles, and then loads the requested scenes, or
 * the splash scene when required bundles are missing. The number in runningLoad lets a load notice
 * that a newer one has replaced it.
 */
#include "scenes/GameContext.h"

#include "content/QuillaryAssetBundleManager.h"
#include "data/StaticDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/render/gl/Preparing.h"
#include "engine/render/gl/Warmup.h"
#include "scenes/LoadingAnimation.h"

namespace {

constexpr int updatePhases = 3;

std::vector<std::string> BundlesToLoad(const SceneRequest& request) {
    std::vector<std::string> bundles;
    for (const std::string& bundle : request.assetBundles) {
        const auto isNamesake = [&](const std::string& scene) { return Strings::EqualIgnoringCase(scene, bundle); };
        // With loadBundles false, scenes {"MapSummer"} and bundles {"mapsummer", "audio"} leave
        // only "mapsummer". The comparison ignores case, and a bundle listed twice is kept once.
        const bool isWanted = request.loadBundles || std::ranges::any_of(request.scenes, isNamesake);
        if (isWanted && std::ranges::count(bundles, bundle) == 0) bundles.push_back(bundle);
    }
    return bundles;
}

// Their sprites are held until the scene has loaded, which finds them decoded, with their pixels under way.
std::vector<AssetRef<Sprite>> PreparePictures(const std::vector<std::string>& names) {
    std::vector<AssetRef<Sprite>> sprites;
    std::vector<TextureRef> textures;
    for (const std::string& name : names) {
        AssetRef<Sprite> sprite = Resources::Load<Sprite>(name);
        // A picture that does not load is left out, so the result can be shorter than the list of
        // names.
        if (!sprite) continue;
        textures.push_back(sprite->GetTexture());
        sprites.push_back(std::move(sprite));
    }
    Gl::Preparing::Ask(textures);
    return sprites;
}

Routine LoadBundles(std::vector<std::string> bundles, std::string contextName) {
    return RunTask(
        QuillaryAssetBundleManager::Instance()->LoadAssetBundles(std::move(bundles), std::move(contextName), true));
}

}  // namespace

REGISTER_TYPE(GameContext, Component);

void GameContext::LoadScene(SceneRequest request) {
    // The old scene may have slowed or stopped the clock, and the new load must not inherit that.
    Time::SetScale(1);
    StopAllRoutines();
    StartRoutine(LoadSceneAndDownload(std::move(request)));
}

void GameContext::SetLoadingScreen(const Ref<LoadingAnimation>& loadingAnim) {
    // Both kinds of transition share this screen, so isSpecialTransition picks the same one either
    // way.
    blackLoadingScreen = scanLoadingScreen = loadingAnim;
}

Routine GameContext::LoadSceneAndDownload(SceneRequest request) {
    const int thisLoad = runningLoad = ++loadsStarted;
    // Runs however the coroutine ends, also by an exception. If load 4 was replaced by load 5, the
    // end of 4 leaves runningLoad at 5 and IsLoadingScene() stays true.
    const ScopeExit finish([this, thisLoad] {
        if (runningLoad == thisLoad) runningLoad = 0;
    });
    Log::Warning("Looking for bundles: {}", Strings::Join(request.assetBundles, ", "));
    const Screen screen = request.isSpecialTransition ? scanLoadingScreen : blackLoadingScreen;

    // Whatever goes wrong, the screen is taken away again and the game can go on saving.
    bool hasLoaded = false;
    try {
        co_await CoverAndLoad(request, screen);
        // Set before the event and the fade, so a failure in either still lets SceneFocusEvent be
        // raised below.
        hasLoaded = true;
        SceneLoadedEvent.Raise();
        if (screen) co_await screen->FadeIn();
    } catch (...) {
        ReportCurrentException("a scene load", this);
    }
    // A subscriber may have asked for another load, which has the screen now.
    if (runningLoad != thisLoad) co_return;
    if (screen) screen->Object().SetActive(false);
    if (hasLoaded) SceneFocusEvent.Raise();
}

Routine GameContext::CoverAndLoad(SceneRequest request, Screen screen) {
    SceneLoadingEvent.Raise();
    co_await Cover(screen);
    if (!request.additive) co_await LeavePreviousScenes();
    // Must follow LeavePreviousScenes, which still needs the old name to clear the old context.
    previousSceneContext = request.contextName;
    Assets::ReleaseUnused();
    co_await NextFrame{};
    if (request.warmsTheDriver) Gl::Warmup::Ask();

    co_await UpdateBundles(request.assetBundles, screen);
    co_await StaticDataManager::Instance()->UpdateAndLoadAssets();
    const std::vector<std::string> bundles = BundlesToLoad(request);
    co_await LoadBundles(bundles, request.contextName);
    const bool areBundlesMissing = !QuillaryAssetBundleManager::Instance()->AreAssetBundlesAvailable(bundles, true);
    if (areBundlesMissing) Log::Error("Missing asset bundles: {}", Strings::Join(bundles, ", "));
    const std::vector<AssetRef<Sprite>> pictures = PreparePictures(request.pictures);
    // The bar reaches its end before the scenes load, as their loading reports no progress to it.
    if (screen) co_await screen->AnimateToEnd();

    // When the request asked only for namesake bundles, a missing one is logged and the scenes are
    // tried all the same.
    if (areBundlesMissing && request.loadBundles) {
        co_await FallBackToSplash(request.contextName);
        co_return;
    }
    // Each load is awaited before the next starts, which keeps the requested order.
    for (const std::string& scene : request.scenes)
        co_await QuillaryAssetBundleManager::Instance()->LoadSceneAsync(scene);
}

Routine GameContext::Cover(Screen screen) {
    // The flag is used up even when there is no screen. The first load shows its screen at once,
    // and later ones fade it in.
    const bool isFirst = std::exchange(firstSceneLoad, false);
    if (blackLoadingScreen) blackLoadingScreen->Object().SetActive(false);
    if (scanLoadingScreen) scanLoadingScreen->Object().SetActive(false);
    if (!screen) co_return;
    screen->Object().SetActive(true);
    if (isFirst) co_return;
    screen->UpdateText("MENU_DOWNLOAD_MANIFEST");
    screen->HideLoadingBar();
    co_await screen->FadeOut();
}

Routine GameContext::LeavePreviousScenes() {
    // The context is cleared only once the empty scene is in place, so that the old scenes do not
    // lose assets they still show.
    const SceneOperation emptying = Scenes::Load("Empty");
    while (!emptying.IsDone()) co_await NextFrame{};
    if (!previousSceneContext.empty()) QuillaryAssetBundleManager::Instance()->ClearAssets(previousSceneContext);
}

Routine GameContext::UpdateBundles(std::vector<std::string> bundles, Screen screen) {
    TaskEnumerator update = QuillaryAssetBundleManager::Instance()->UpdateAssetBundles(bundles, updatePhases, true);
    while (update.Advance()) {
        const auto* textKey =
            update.Status().GetProperty<std::string>(QuillaryAssetBundleManager::loadingTextKeyProperty);
        // Without a text key the bar still moves, because an empty key only skips the direct label
        // update.
        if (screen) screen->UpdateLoadingProgress(update.Progress(), textKey ? *textKey : "");
        co_await NextFrame{};
    }
}

// Ends normally, so LoadSceneAndDownload goes on to raise SceneLoadedEvent and reveal the splash.
// Its bundle goes into the requested context, which the next non-additive load clears.
Routine GameContext::FallBackToSplash(std::string contextName) {
    OnFallingBack.Raise();
    const std::vector<std::string> splashBundles = {"splash"};
    co_await LoadBundles(splashBundles, contextName);
    co_await QuillaryAssetBundleManager::Instance()->LoadSceneAsync("Splash");
    OnFellBack.Raise();
}
