/*
 * Shows a tree as lit or dark, blinks its lamps and flies its gifts. allowMatches holds the state:
 * TurnOnTree sets it, SackMatched clears it, and a dark tree shows no further hits. The lamp step
 * is shared by the trees, while each one remembers the step it last showed. SpawnCreationEffect
 * carries a gift from the tree to its cell and calls back on arrival.
 */
#include "features/objects/ornament_tree/OrnamentTreeTileRenderer.h"

#include "core/extensions/ParticleSystemExtension.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(OrnamentTreeTileRenderer, Component);

namespace {

constexpr std::string_view intensityName = "_Intensity";
constexpr float litIntensity = 0.5f;
constexpr float darkIntensity = -0.3f;
constexpr float hitEffectSeconds = 3;
constexpr float flightDelay = 0.5f;
constexpr float trailFadeSeconds = 0.8f;
constexpr float effectLingerSeconds = 0.1f;

}  // namespace

void OrnamentTreeTileRenderer::Describe(TypeBuilder<OrnamentTreeTileRenderer>& type) {
    type.Field("lightsDelaySecs", &OrnamentTreeTileRenderer::lightsDelaySecs)
        .Field("treeMeshRenderer", &OrnamentTreeTileRenderer::treeMeshRenderer)
        .Field("lightRenderers", &OrnamentTreeTileRenderer::lightRenderers)
        .Field("spawnerCreationEffect", &OrnamentTreeTileRenderer::spawnerCreationEffect)
        .Field("ornamentTreeAnimator", &OrnamentTreeTileRenderer::ornamentTreeAnimator)
        .Field("particleEffect", &OrnamentTreeTileRenderer::particleEffect);
}

void OrnamentTreeTileRenderer::OnWake() {
    if (treeMeshRenderer) ornamentalTreeMaterial = treeMeshRenderer->OwnMaterial();
    for (const Ref<Renderer>& light : lightRenderers) {
        if (light) treeColors.push_back(light->OwnMaterial());
    }
}

void OrnamentTreeTileRenderer::OnStart() { TurnOnTree(); }

float OrnamentTreeTileRenderer::Intensity() const {
    return ornamentalTreeMaterial ? ornamentalTreeMaterial->GetFloat(intensityName) : 0;
}

void OrnamentTreeTileRenderer::SetIntensity(float value) {
    if (ornamentalTreeMaterial) ornamentalTreeMaterial->SetFloat(intensityName, value);
}

void OrnamentTreeTileRenderer::OnFrame() {
    // Shared by every tree, so that the first to pass the test in a frame moves them all on together.
    const double now = Time::Now() * 1000;
    // A new world starts its clock again.
    if (now - lastLightChange > lightsDelaySecs * 1000 || now < lastLightChange) {
        lastLightChange = now;
        lightIndex = (lightIndex + 1) % TREE_LIGHTS;
    }
    UpdateLights(false);
}

void OrnamentTreeTileRenderer::UpdateLights(bool forced) {
    // The materials are written only when the step has moved. `forced` gets past this when
    // allowMatches changes in the middle of a step.
    if (currentLightIndex == lightIndex && !forced) return;
    currentLightIndex = lightIndex;
    for (int index = 0; index < std::ssize(treeColors); ++index) {
        Color color = treeColors[index]->GetColor();
        // At step 1 a lit tree with three groups gets the alphas 0, 1, 0; a dark one gets 0 for
        // all.
        color.a = index == lightIndex && allowMatches ? 1 : 0;
        treeColors[index]->SetColor("_Color", color);
    }
}

void OrnamentTreeTileRenderer::ChangeIntensity(float intensity, float duration) {
    // The running tween is stopped first, or it could go on writing the intensity against the new
    // one. The new tween starts from the value now shown, so a fade cut short goes on without a
    // jump.
    intensityTweener.Stop();
    intensityTweener =
        Tween::On(this, duration).Value(Intensity(), intensity, [this](float value) { SetIntensity(value); });
}

void OrnamentTreeTileRenderer::TurnOnTree() {
    allowMatches = true;
    ChangeIntensity(litIntensity, 0.2f);
    // Not forced: if the step has not moved since the lamps were last written, they come back on
    // at the next step.
    UpdateLights(false);
}

void OrnamentTreeTileRenderer::SackMatched(HitTree hitType) {
    if (!allowMatches) return;
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->Play("sfx_qzv_tree_hit");
    // Cleared before UpdateLights, which reads it to put the lamps out. That call is forced
    // because the step itself may not have moved.
    allowMatches = false;
    ChangeIntensity(darkIntensity, 0.1f);
    UpdateLights(true);
    if (particleEffect) {
        Instantiate(particleEffect, Placement{.position = Object().Position()})->DestroyAfter(hitEffectSeconds);
    }
    // With no side known, the draw gives 0 or 1, for right or left.
    if (hitType == HitTree::unknown) hitType = Random::Range(0, 2) == 0 ? HitTree::right : HitTree::left;
    if (ornamentTreeAnimator) ornamentTreeAnimator->SetTrigger(hitType == HitTree::right ? "hitRight" : "hitLeft");
}

void OrnamentTreeTileRenderer::SpawnCreationEffect(const SceneObject& from, const SceneObject& to, float duration,
                                                   Callback onDone) {
    const Vec3 start = from.Position();
    const Vec3 end = to.Position();
    const Vec3 d = end - start;
    // The midpoint is pushed one unit sideways to bend the path. From (0, 0, 0) to (4, 0, 0), the
    // push is (0, 1, 0) and the middle is (2, 1, 0).
    const Vec3 middle = (end + start) / 2.0f + Normalized(Vec3{-d.y, d.x, d.z});
    if (!spawnerCreationEffect) {
        // Without an effect the callback still comes after flightDelay + duration, the same time
        // as a real flight, so the steps timed by the controller keep their order.
        Tween::On(this, flightDelay + duration).OnComplete(this, std::move(onDone));
        return;
    }
    const Ref<SceneObject> effect = Instantiate(spawnerCreationEffect, Placement{.position = start});
    // It starts at nothing and grows to full size over the flight; both tweens share the same
    // delay and duration, so growth and movement end together.
    effect->SetLocalScale(Vec3(0));
    Tween::On(effect, duration).Delay(flightDelay).LocalScale(1);
    Tween::On(effect, duration)
        .Delay(flightDelay)
        .Path(start, middle, end)
        .OnComplete(this, [effect, onDone = std::move(onDone)] {
            if (effect) {
                if (const Ref<ParticleSystem> trail = effect->GetComponentInChildren<ParticleSystem>()) {
                    // The trail stops emitting and is taken off its parent, so that its last
                    // particles can fade for 0.8 s although the effect itself goes after 0.1 s.
                    ParticleSystemExtension::SetEmissionRate(*trail, 0);
                    trail->Object().SetParent(nullptr);
                    trail->Object().DestroyAfter(trailFadeSeconds);
                }
                effect->DestroyAfter(effectLingerSeconds);
            }
            // Called even if the effect is already gone, because the controller's callback also
            // restores falling on the target cell.
            if (onDone) onDone();
        });
}
