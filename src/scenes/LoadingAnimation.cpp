/*
 * Turns load progress into a target for the bar and a percentage label with cycling dots. Progress
 * is held in hundredths of a percent, and ShownHundredths limits it to what the bar has reached.
 * Both OnFrame and the bar's OnProgressShown event lead to KeepInStep, which rebuilds the label
 * when that number has changed.
 */
#include "scenes/LoadingAnimation.h"

#include "localisation/Localization.h"

namespace {
constexpr std::array<std::string_view, 3> ellipsisText = {".", "..", "... "};
constexpr int hundredthsInWhole = 10000;
}  // namespace

REGISTER_TYPE(LoadingAnimation, TransitionLoading);

void LoadingAnimation::Describe(TypeBuilder<LoadingAnimation>& type) {
    type.Field("timeToAdd", &LoadingAnimation::timeToAdd)
        .Field("loadingBar", &LoadingAnimation::loadingBar)
        .Field("loadingText", &LoadingAnimation::loadingText);
}

int LoadingAnimation::ShownHundredths() const {
    // The bar eases towards each report; the label keeps pace with it rather than run ahead.
    if (!loadingBar || !loadingBar->IsActiveAndEnabled()) return loadPercentInHundredths;
    // With 3750 reported and the bar at 12.5, the label shows 1250 hundredths.
    return std::min(loadPercentInHundredths, TruncateToInt(loadingBar->Progress() * 100));
}

void LoadingAnimation::UpdateText(std::string_view) {
    shownHundredths = ShownHundredths();
    const int whole = shownHundredths / 100, decimals = shownHundredths % 100;
    // 1250 splits into 12 and "50", while 1200 gives a plain "12". Padding turns 1205 into 12 and
    // "05", which would otherwise read as 12.5.
    const std::string number =
        decimals == 0 ? std::to_string(whole)
                      : Localization::Format("MENU_DECIMAL_NUMBER_FORMAT", whole, fmt::format("{:02}", decimals));
    loadingText->SetText(fmt::format("{}%{}", number, ellipsisText[ellipsisTextIndex]));
}

void LoadingAnimation::UpdateLoadingProgress(float progress, std::string_view textKey) {
    if (loadingBar) {
        // A hidden bar starts again from 0 instead of where the last load left it. It is activated
        // first because GlowBackground does nothing on an inactive object.
        if (!loadingBar->Object().IsActiveSelf()) {
            loadingBar->Object().SetActive(true);
            loadingBar->SetProgress(0);
            loadingBar->GlowBackground();
        }
        // A progress of 0.375 becomes 3750, and the bar's target 37.5.
        loadPercentInHundredths = TruncateToInt(progress * hundredthsInWhole);
        loadingBar->SetProgressTarget(static_cast<float>(loadPercentInHundredths) / 100);
    }
    if (!textKey.empty()) UpdateText(textKey);
}

Routine LoadingAnimation::AnimateToEnd() {
    const auto isBarRunning = [this] { return loadingBar && loadingBar->IsActiveAndEnabled(); };
    // Without a visible bar there is nothing to wait for, and its progress would not advance.
    if (!isBarRunning()) co_return;
    loadingBar->SetProgressTarget(LoadingBarController::full);
    // The label counts along with the bar, so that it never says more than the bar shows.
    loadPercentInHundredths = hundredthsInWhole;
    UpdateText();
    while (isBarRunning() && loadingBar->Progress() < loadingBar->ProgressTarget()) co_await NextFrame{};
    loadingBar->GlowBackground();
    ellipsisTextIndex = 0;
    co_await NextFrame{};
}

void LoadingAnimation::HideLoadingBar() {
    if (loadingBar) loadingBar->Object().SetActive(false);
}

void LoadingAnimation::OnWake() {
    // The bar moves after every per-frame update; the label follows in the same frame rather than one behind.
    if (loadingBar) loadingBar->OnProgressShown.Subscribe(this, &LoadingAnimation::KeepInStep);
}

void LoadingAnimation::KeepInStep() {
    // Comparing with the number last written avoids setting the same text every frame.
    if (ShownHundredths() != shownHundredths) UpdateText();
}

void LoadingAnimation::OnEnable() {
    timer = 0;
    UpdateText();
}

void LoadingAnimation::OnFrame() {
    KeepInStep();
    timer += Time::Delta();
    if (timer < timeToAdd) return;
    // Extra time is dropped, so a long frame moves the dots by one step only.
    timer = 0;
    ellipsisTextIndex = (ellipsisTextIndex + 1) % ellipsisText.size();
    UpdateText();
}
