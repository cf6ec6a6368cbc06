#pragma once

#include "engine/widgets/Label.h"
#include "scenes/LoadingBarController.h"
#include "scenes/TransitionLoading.h"

/// The loading screen: a fader with a bar and a percentage.
class LoadingAnimation : public TransitionLoading {
public:
    static void Describe(TypeBuilder<LoadingAnimation>& type);

    /// A status key is accepted, but the label shows only the percentage and its dots.
    void UpdateText(std::string_view textKey = {});
    /// From 0 to 1. The first report shows the bar.
    void UpdateLoadingProgress(float progress, std::string_view textKey);
    /// Runs the bar to its end, if it is showing.
    Routine AnimateToEnd();
    void HideLoadingBar();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    int ShownHundredths() const;
    void KeepInStep();

    float timeToAdd = 0;
    Ref<LoadingBarController> loadingBar;
    Ref<Label> loadingText;

    int loadPercentInHundredths = 0;
    int shownHundredths = 0;
    std::size_t ellipsisTextIndex = 0;
    float timer = 0;
};
