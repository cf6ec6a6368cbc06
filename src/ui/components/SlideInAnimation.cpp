/*
 * Remembers on start where its object and the container stand, then moves both to the parking
 * place; SlideIn writes the remembered positions back. Until the start has run, those positions
 * are zero.
 */
#include "ui/components/SlideInAnimation.h"

#include "engine/Engine.h"

REGISTER_TYPE(SlideInAnimation, Component);

void SlideInAnimation::Describe(TypeBuilder<SlideInAnimation>& type) {
    type.Field("targetContainerLandscape", &SlideInAnimation::targetContainerLandscape);
    type.Field("myCamera", &SlideInAnimation::myCamera);
    type.Field("landscapeCamera", &SlideInAnimation::landscapeCamera);
    type.Field("startPos", &SlideInAnimation::startPos);
    type.Method("SlideIn", &SlideInAnimation::SlideIn);
}

void SlideInAnimation::SlideIn() {
    Object().SetLocalPosition(initLocalPos);
    targetContainerLandscape->SetLocalPosition(landscapeLocalPos);
}

void SlideInAnimation::OnStart() {
    constexpr double referenceSide = 1024;
    // Scales the parking place to the real longer side: with 2048 pixels, 2000 becomes 4000.
    startPos = CeilToInt(std::max(Screen::Width(), Screen::Height()) / referenceSide * startPos);
    // Both places must be read before Park overwrites them.
    initLocalPos = Object().LocalPosition();
    landscapeLocalPos = targetContainerLandscape->LocalPosition();
    Park(Object(), *myCamera);
    Park(*targetContainerLandscape, *landscapeCamera);
}

void SlideInAnimation::Park(SceneObject& parked, const Camera& camera) const {
    const Vec3 position = parked.Position();
    // Only x is replaced. The height goes through the viewport unchanged, and the old depth is put
    // back below.
    const Vec3 viewportPoint{static_cast<float>(startPos) / Screen::Size().x, camera.WorldToViewport(position).y, 0};
    parked.SetPosition(SetZ(camera.ViewportToWorld(viewportPoint), position.z));
}
