/*
 * Shows a logo for a while: Animate waits, fades it in, holds it, fades it out and switches the
 * object off. The object is hidden and the logo transparent from waking until ShowAnimation starts
 * the sequence, and ForceHide cuts it short.
 */
#include "app/title/SplashChild.h"

#include "engine/Engine.h"

REGISTER_TYPE(SplashChild, Component);

void SplashChild::Describe(TypeBuilder<SplashChild>& type) {
    type.Field("startTime", &SplashChild::startTime)
        .Field("fadeInTime", &SplashChild::fadeInTime)
        .Field("showTime", &SplashChild::showTime)
        .Field("fadeOutTime", &SplashChild::fadeOutTime)
        .Field("logo", &SplashChild::logo);
}

void SplashChild::ShowAnimation() {
    Object().SetActive(true);
    StartRoutine(Animate());
}

void SplashChild::ForceHide() {
    Object().SetActive(false);
    StopAllRoutines();
}

void SplashChild::OnWake() {
    Object().SetActive(false);
    logo->color.a = 0;
}

Routine SplashChild::Animate() {
    co_await Seconds{startTime};
    co_await EndOfFrame{};
    StartRoutine(CrossFade(1, fadeInTime));
    // The fade runs alongside as its own routine, so this wait has to cover it too: a fade of 1
    // second and a showing of 2 make a wait of 3.
    co_await Seconds{fadeInTime + showTime};
    StartRoutine(CrossFade(0, fadeOutTime));
    co_await Seconds{fadeOutTime};
    Object().SetActive(false);
}

Routine SplashChild::CrossFade(float alpha, float seconds) {
    const float from = logo->color.a;
    for (float elapsed = Time::UnscaledDelta(); elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        logo->color.a = Lerp(from, alpha, elapsed / seconds);
        co_await NextFrame{};
    }
    // The loop ends without having reached the full length, so the exact target is set here.
    logo->color.a = alpha;
}
