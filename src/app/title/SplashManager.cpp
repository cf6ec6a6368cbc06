/*
 * Plays the splash images in list order. ShowNext starts a routine for the image at index, which
 * waits out that image's total time, advances index and calls ShowNext again or, after the last
 * image, Finish.
 */
#include "app/title/SplashManager.h"

#include "services/analytics/AnalyticManager.h"

REGISTER_TYPE(SplashManager, Component);

void SplashManager::Describe(TypeBuilder<SplashManager>& type) {
    type.Field("splashList", &SplashManager::splashList)
        .Method("ShowNext", &SplashManager::ShowNext)
        .Method("Finish", &SplashManager::Finish);
}

void SplashManager::ShowNext() {
    if (index < splashList.size()) StartRoutine(ShowSplash());
}

void SplashManager::Finish() {
    if (std::exchange(finishedSplash, true)) return;
    StopAllRoutines();
    // After the last image index equals the list's size, so with three images min(3, 2) picks the
    // third. The empty check comes first because size() - 1 would wrap around.
    if (!splashList.empty()) splashList[std::min(index, splashList.size() - 1)]->ForceHide();
}

void SplashManager::OnStart() {
    AnalyticManager::Instance()->LogPageView(AnalyticModuleBase::Location::Splash);
    ShowNext();
}

Routine SplashManager::ShowSplash() {
    const Ref<SplashChild> splash = splashList[index];
    splash->ShowAnimation();
    co_await Seconds{splash->GetTotalTime()};
    if (++index < splashList.size()) {
        Log::Warning("Playing {} splash.", index);
        ShowNext();
    } else {
        Finish();
    }
}
