/*
 * Makes the effects of a collected carrot: one left at its place, or a copy that flies to a point
 * and then calls back. Both are objects of their own, so they do not depend on the tile living on.
 */
#include "features/creatures/carrots/FrimblesCarrotRenderer.h"

#include "core/visual/tools/BrimoraTools.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(FrimblesCarrotRenderer, Component);

namespace {

constexpr float destroyEffectSeconds = 2;
constexpr float flightSeconds = 0.6f;
constexpr float flightCurve = -2;

}  // namespace

void FrimblesCarrotRenderer::Describe(TypeBuilder<FrimblesCarrotRenderer>& type) {
    type.Field("destroyEffect", &FrimblesCarrotRenderer::destroyEffect)
        .Field("targetEffect", &FrimblesCarrotRenderer::targetEffect);
}

void FrimblesCarrotRenderer::DestroyEffect() {
    if (!destroyEffect) return;
    Instantiate(destroyEffect, Placement{.position = Object().Position()})->DestroyAfter(destroyEffectSeconds);
}

void FrimblesCarrotRenderer::CreateTargetEffect(Vec3 targetPosition, Callback finished) {
    if (!targetEffect) {
        // The callback must run even without a flight, because the controller counts the carrot in
        // it.
        if (finished) finished();
        return;
    }
    const Ref<SceneObject> copy = Instantiate(targetEffect, Placement{.position = Object().Position()});
    BrimoraTools::MoveTweenActionWithPath(*copy, targetPosition, flightSeconds, flightCurve, 0, std::move(finished));
    Tween::On(copy, 0.5f).LocalRotation(Quat(glm::radians(Vec3{0, 0, 30}))).Delay(0.1f);
    const Vec3 scale = copy->LocalScale();
    // Growing and shrinking take 0.3 + 0.4 = 0.7 seconds, longer than the flight's 0.6, so the
    // copy is destroyed only after its arrival.
    Tween::On(copy, 0.3f).LocalScale(scale * 1.3f).Then(0.4f).LocalScale(Vec3{0}).OnComplete([copy] {
        if (copy) copy->Destroy();
    });
}
