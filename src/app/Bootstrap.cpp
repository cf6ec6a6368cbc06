/*
 * Takes the game from launch to its splash scene. OnStart notes the launch and starts one routine,
 * which awaits the stages in turn: content, interface, remote manifest, sound. The managers made
 * on the way hang below managersTransform, and the loading animation found there shows progress
 * from then on. StartGame comes last, once the static data is ready, and either starts the game or
 * shows why it cannot.
 */
#include "app/Bootstrap.h"

#include "app/DataCheck.h"
#include "config/BuildInfo.h"
#include "content/ContentManager.h"
#include "content/QuillaryAssetBundleManager.h"
#include "data/StaticDataManager.h"
#include "economy/GameManager.h"
#include "engine/assets/Preferences.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "save/SaveKeys.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"
#include "services/analytics/AnalyticManager.h"

namespace {

constexpr int framesPerSecond = 30;

enum class Dependencies { Direct, All };

/// Into the one context that no scene change releases.
Routine LoadBaseBundles(std::vector<std::string> bundles, Dependencies dependencies) {
    return RunTask(QuillaryAssetBundleManager::Instance()->LoadAssetBundles(std::move(bundles), "base",
                                                                            dependencies == Dependencies::All));
}

/// Start-up goes on without a manager whose template is missing.
Routine CreateManager(std::string templateName, Ref<SceneObject> parent) {
    return QuillaryAssetBundleManager::Instance()->GetAssetAsync<SceneObject>(
        std::move(templateName), [parent](const Ref<SceneObject>& original) {
            if (original) Instantiate(original, parent);
        });
}

// Any other level gives an empty key, which the handler of level changes takes as leave the text
// alone.
std::string_view LoadingTextKeyOf(ContentInitializationLevel level) {
    switch (level) {
        case ContentInitializationLevel::Init: return "MENU_DOWNLOAD_INIT";
        case ContentInitializationLevel::UpdateRemoteManifest: return "MENU_DOWNLOAD_MANIFEST";
        case ContentInitializationLevel::UpdateRequiredAssets: return "MENU_DOWNLOADING";
    }
    return {};
}

}  // namespace

REGISTER_TYPE(Bootstrap, Component);

void Bootstrap::Describe(TypeBuilder<Bootstrap>& type) {
    type.Field("managersTransform", &Bootstrap::managersTransform);
}

void Bootstrap::OnStart() {
    RecordThisStart();
    StartRoutine(InitializeContentManagerController());
}

// Bundles are read in place, so a new version has no cache of them to clear.
void Bootstrap::RecordThisStart() {
    // Drops the fraction, so the count stored is in whole seconds.
    const auto now = std::chrono::floor<std::chrono::seconds>(Time::UtcNow());
    Preferences::SetInt64("LAST_PLAYED", now.time_since_epoch().count());
    SaveKeys::LastVersion.SetValue(BuildInfo::AppVersionId());
}

// The order matters: the later stages use the bundles, managers and loading animation that the
// earlier ones bring in.
Routine Bootstrap::InitializeContentManagerController() {
    const Ref<ContentManagerController> controller = ContentManagerController::Instance();
    TaskEnumerator initialization = controller->Initialize();
    // A failure does not end start-up here. The task is kept, and its error is logged further
    // down, after the interface and the manifest have had their turn.
    co_await RunTask(initialization);
    co_await InitializeUI();

    // Subscribed once InitializeUI has looked up the animation that the handler writes to, and
    // dropped again after the sound, so the text follows just these stages.
    controller->ContentInitializationLevelEnter.Subscribe(this, &Bootstrap::OnEnteredContentInitializationLevel);
    co_await UpdateRemoteManifest();
    if (!initialization.HasSucceeded()) Log::Error("{}", initialization.Error().ToString());
    co_await InitializeSound();
    controller->ContentInitializationLevelEnter.Unsubscribe(this, &Bootstrap::OnEnteredContentInitializationLevel);

    // Data that is already loaded may not announce itself again, so the game starts at once;
    // otherwise the event starts it.
    if (StaticDataManager::Instance()->IsDataReady()) {
        StartGame();
    } else {
        StaticDataManager::Instance()->DataLoaded.Subscribe(this, &Bootstrap::StartGame);
    }
}

Routine Bootstrap::InitializeUI() {
    co_await StaticDataManager::Instance()->UpdateAndLoadAssets();
    // The bundles come before the managers, whose templates are asked for by name next.
    const std::vector<std::string> bundles = {"popup", "fonts", "game_assets"};
    co_await LoadBaseBundles(bundles, Dependencies::Direct);
    // Created before it is asked for: one made on demand would go with this scene.
    co_await CreateManager("LocalizationManager", managersTransform);
    QuillaryLocalizationManager::Instance()->LoadLocalizationFile();
    co_await CreateManager("LoadingPrefab", managersTransform);
    // Stays null when the template was missing, which is why later uses test it first.
    loadingAnimation = managersTransform->GetComponentInChildren<LoadingAnimation>();
    GameContext::Instance()->SetLoadingScreen(loadingAnimation);
}

// Advances the task by hand, one step a frame, rather than awaiting it, so that its progress can
// be shown in between. The animation then runs to its end before the next stage.
Routine Bootstrap::UpdateRemoteManifest() {
    loadingTextKey = LoadingTextKeyOf(ContentInitializationLevel::Init);
    const Ref<ContentManagerController> controller = ContentManagerController::Instance();
    controller->UpdateRemoteManifest();
    TaskEnumerator update = ContentManager::Instance()->UpdateAndLoadRemoteManifest(controller->ContentServices());
    while (update.Advance()) {
        if (loadingAnimation) loadingAnimation->UpdateLoadingProgress(update.Progress(), loadingTextKey);
        co_await NextFrame{};
    }
    update.Dispose();
    if (loadingAnimation) co_await loadingAnimation->AnimateToEnd();
}

Routine Bootstrap::InitializeSound() {
    const std::vector<std::string> bundles = {"music"};
    co_await LoadBaseBundles(bundles, Dependencies::Direct);
    co_await CreateManager("MusicManager", managersTransform);
    // InitializeUI loaded the popup bundle without its dependencies; they follow here, along with
    // what they depend on in turn.
    co_await LoadBaseBundles(QuillaryAssetBundleManager::Instance()->GetAssetBundleDependencies("popup"),
                             Dependencies::All);
}

void Bootstrap::OnEnteredContentInitializationLevel(ContentInitializationLevel level) {
    // A level with no text of its own keeps the key before it, and UpdateRemoteManifest goes on
    // passing that key with each step.
    if (const std::string_view key = LoadingTextKeyOf(level); !key.empty()) loadingTextKey = key;
    if (loadingAnimation) loadingAnimation->UpdateText(loadingTextKey);
}

// Reached directly or through DataLoaded. Unsubscribing first keeps a later load of the data from
// starting the game a second time.
void Bootstrap::StartGame() {
    StaticDataManager::Instance()->DataLoaded.Unsubscribe(this, &Bootstrap::StartGame);
    // Without these tables there is no game to start, only a screen that says why.
    if (const std::vector<std::string> problems = DataCheck::TableProblems(); !problems.empty()) {
        if (loadingAnimation) loadingAnimation->Object().SetActive(false);
        DataCheck::Refuse(problems);
        return;
    }
    // A question for the save manager to ask later: is a scene loading right now? Existence is
    // tested first, so the answer is no when there is no context.
    SaveManager::Instance()->Init([] { return GameContext::Exists() && GameContext::Instance()->IsLoadingScene(); });
    // Started but not awaited, so the game does not wait for the configuration.
    StartRoutine(RunTask(BuildInfo::RefreshConfiguration()));
    GameManager::Instance()->InitGame();
    AnalyticManager::Instance()->LogPlayerInfo();
    AnalyticManager::Instance()->LogLoginScreenTimerStarted();
    GameManager::Instance()->LoadSplashScene();
    // Not reached when the tables are refused, so the limit of 30 frames a second applies just to
    // a game that started.
    Time::SetTargetFrameRate(framesPerSecond);
}
