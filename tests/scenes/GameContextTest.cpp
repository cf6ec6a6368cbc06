/*
 * Runs whole scene loads through GameContext and checks the order of its events, the bundles left
 * available and the state of the loading screen. The fixture registers three scenes with a bundle
 * each and writes the context's events to a journal. A test asks for a scene, steps frames until
 * the context is no longer loading, then compares the journal. The "Empty" scene stays loaded
 * throughout, so it leads each list of loaded names.
 */
#include "content/QuillaryAssetBundleManager.h"
#include "data/StaticDataManager.h"
#include "scenes/GameContext.h"
#include "scenes/LoadingAnimation.h"
#include "support/ContentFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GameContextTest : public ContentFixture {
protected:
    GameContextTest() {
        // The member initialisers below have already fetched the context and bundle manager when
        // this body runs. Both managers are then kept across scenes, as the tests go on using them
        // after a swap.
        StartContent();
        StaticDataManager::Instance()->Object().KeepAcrossScenes();
        bundles->Object().KeepAcrossScenes();
        for (const char* name : {"Hall", "Yard", "Splash"}) {
            AddScene(name, "{}");
            AddBundle(Strings::ToLower(name), {});
        }
        context->SceneLoadingEvent.Subscribe(this, [this] { journal.emplace_back("loading"); });
        // Writes down the scenes loaded at that moment, so a leftover one would show up, as in
        // "Empty+Hall+Yard".
        context->SceneLoadedEvent.Subscribe(this,
                                            [this] { journal.push_back(Strings::Join(Scenes::LoadedNames(), "+")); });
        context->SceneFocusEvent.Subscribe(this, [this] { journal.emplace_back("focus"); });
    }

    Ref<LoadingAnimation> AddScreen() {
        // The names in the template tie the parts together: "." is the object itself, while "Bar",
        // "Text", "Dim" and "Lit" are children found by name.
        AddTemplate("Screen", R"({"CanvasGroup": {},
            "LoadingAnimation": {"canvasGroup": ".", "loadingFadeTime": 0.2, "timeToAdd": 9, "loadingBar": "Bar", "loadingText": "Text"},
            "children": {"Text": {"Label": {}}, "Bar": {"Slider": {}, "children": {"Dim": {}, "Lit": {}},
                "LoadingBarController": {"beautySlider": ".", "normalBackgroundImage": "Dim", "glowingBackgroundImage": "Lit"}}}})");
        const Ref<LoadingAnimation> screen = Instantiate("Screen")->GetComponent<LoadingAnimation>();
        screen->Object().KeepAcrossScenes();
        context->SetLoadingScreen(screen);
        return screen;
    }
    void Ask(const std::string& scene, const std::string& bundle) {
        context->LoadScene({.scenes = {scene}, .assetBundles = {bundle}, .contextName = scene});
    }
    // Allows a load 5 seconds. A failed assertion here leaves this helper but not the calling
    // test, which goes on to its own checks.
    void Settle() {
        ASSERT_TRUE(StepUntil([&] { return !context->IsLoadingScene(); }, 5));
    }

    Ref<GameContext> context = GameContext::Instance();
    Ref<QuillaryAssetBundleManager> bundles = QuillaryAssetBundleManager::Instance();
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(GameContextTest, ALoadSwapsScenesAndBundlesBehindTheScreen) {
    const Ref<LoadingAnimation> screen = AddScreen();
    // The old scene may go only while the screen is fully opaque. The handler refers to the local
    // screen, so it is unsubscribed before the test returns.
    Scenes::OnSceneUnloaded.Subscribe(this, [&] { EXPECT_EQ(screen->Alpha(), 1); });
    Ask("Hall", "hall");
    Settle();
    Ask("Yard", "yard");
    Settle();

    EXPECT_THAT(journal, ElementsAre("loading", "Empty+Hall", "focus", "loading", "Empty+Yard", "focus"));
    EXPECT_FALSE(bundles->AreAssetBundlesAvailable({"hall"}, false));
    EXPECT_TRUE(bundles->AreAssetBundlesAvailable({"yard"}, false));
    EXPECT_EQ(screen->GetComponentInChildren<Label>()->Text(), "100%.");
    EXPECT_FALSE(screen->Object().IsActive());
    Scenes::OnSceneUnloaded.UnsubscribeAll(this);
}

// Each frame is drawn with the label and the bar in step, as the bar eases towards a report and then runs to its end.
TEST_F(GameContextTest, TheLabelSaysWhatTheBarShows) {
    const Ref<LoadingAnimation> screen = AddScreen();
    screen->Object().SetActive(true);
    const Ref<LoadingBarController> bar = screen->GetComponentInChildren<LoadingBarController>(Search::IncludeInactive);
    // The label reads like "30%.", and stoi stops at the percent sign.
    const auto shown = [&] { return std::stoi(screen->GetComponentInChildren<Label>()->Text()); };
    screen->UpdateLoadingProgress(0.3f, "loading");
    std::vector<int> steps;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        EXPECT_EQ(shown(), bar->Progress()) << "frame " << frame;
        steps.push_back(shown());
    }
    // A report of 0.3 is reached in five equal frames of 6 points, after which the bar rests at
    // 30.
    EXPECT_THAT(steps, ElementsAre(6, 12, 18, 24, 30, 30));

    screen->StartRoutine(screen->AnimateToEnd());
    steps.clear();
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        EXPECT_EQ(shown(), bar->Progress()) << "frame " << frame;
        steps.push_back(shown());
    }
    // The remaining 70 points are also spread over five frames: 30 + 14 = 44, and so on up to 100,
    // where it stays.
    EXPECT_THAT(steps, ElementsAre(44, 58, 72, 86, 100, 100));
}

TEST_F(GameContextTest, ALoadCanBeAbandonedAtAnyFrame) {
    AddScreen();
    // Interrupts the first load after 0 to 29 frames, so the second request meets it at different
    // stages.
    for (int frames = 0; frames < 30; ++frames) {
        Ask("Hall", "hall");
        Step(frames);
        journal.clear();
        // On odd rounds the second load wants the very bundle the abandoned one was fetching, so
        // "hall" must end up available. On even rounds it must be let go.
        Ask("Yard", frames % 2 ? "hall" : "yard");
        Settle();
        EXPECT_THAT(journal, ElementsAre("loading", "Empty+Yard", "focus")) << frames;
        EXPECT_EQ(bundles->AreAssetBundlesAvailable({"hall"}, false), frames % 2 == 1) << frames;
    }
}

TEST_F(GameContextTest, AMissingBundleLeadsBackToTheTitleEvenWithNoScreen) {
    GameContext::OnFellBack.Subscribe(this, [this] { journal.emplace_back("fell back"); });
    Ask("Hall", "nowhere");
    Settle();
    // One request covers the fallback too: "loading" is raised once, and the context counts as
    // loading until Splash has focus.
    EXPECT_THAT(journal, ElementsAre("loading", "fell back", "Empty+Splash", "focus"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Missing asset bundles: nowhere"));
}

TEST_F(GameContextTest, AFailingStepUncoversTheScreenAndEndsTheLoad) {
    const Ref<LoadingAnimation> screen = AddScreen();
    // Without its CanvasGroup the screen cannot fade, which makes a step of the load fail. The
    // context must still stop loading and hide the screen.
    screen->GetComponent<CanvasGroup>()->RemoveComponentNow();
    Ask("Hall", "hall");
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a scene load failed")));
    EXPECT_FALSE(screen->Object().IsActive());
}
