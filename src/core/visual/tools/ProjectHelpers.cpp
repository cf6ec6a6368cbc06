/*
 * Builds small menu and effect helpers on top of the shared tween, placement and timing tools. The
 * animations return at once and report their end through onComplete, while the version comparison
 * and the cloning give their result directly.
 */
#include "core/visual/tools/ProjectHelpers.h"

#include "core/events/ActionExtensions.h"
#include "core/visual/tools/GameObjectExtensions2.h"
#include "engine/particles/ParticleSystem.h"

namespace {

int NumberAt(const std::vector<std::string>& numbers, std::size_t index) {
    return index < numbers.size() ? Strings::ParseInt(numbers[index]).value_or(0) : 0;
}

void RetireTrail(const SceneObject& object) {
    const Ref<ParticleSystem> trail = object.GetComponentInChildren<ParticleSystem>();
    if (!trail) return;
    trail->Stop();
    // Particles already emitted may live this long, so removal waits for the longest lifetime. The
    // lambda keeps its own reference to the trail for the delayed call.
    trail->CallAfter(trail->startLifetime.max, [trail] { trail->RemoveComponent(); });
}

}  // namespace

Ref<SceneObject> ProjectHelpers::InstantiateOnParent(const Ref<SceneObject>& original, SceneObject& parent) {
    const Ref<SceneObject> clone = Instantiate(original);
    GameObjectExtensions2::PositionOnParent(*clone, parent);
    return clone;
}

int ProjectHelpers::CompareVersions(std::string_view first, std::string_view second) {
    const std::vector<std::string> left = Strings::Split(first, '.');
    const std::vector<std::string> right = Strings::Split(second, '.');
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // Parts are compared as numbers, so 1.10 ranks above 1.9, and 1.2 equals 1.2.0 because the
        // missing part reads as 0.
        const int a = NumberAt(left, i);
        const int b = NumberAt(right, i);
        if (a != b) return a > b ? 1 : -1;
    }
    return 0;
}

void ProjectHelpers::DoPathCurve(SceneObject& object, Vec3 start, Vec3 end, float duration, Callback onComplete) {
    constexpr float bend = 0.5f;
    // MoveTweenActionWithPath starts its curve at the object's current position, so this has to be
    // set before the call.
    object.SetPosition(start);
    BrimoraTools::MoveTweenActionWithPath(object, end, duration, bend, 0, [&object, onComplete] {
        // The trail is looked up before the callback runs, since the callback may destroy the
        // object or change its children.
        RetireTrail(object);
        ActionExtensions::SafeInvoke(onComplete);
    });
}

void ProjectHelpers::DoAmountBounceAnimation(SceneObject& object, float endValue, Callback onComplete) {
    constexpr float secondsEachWay = 0.15f;
    Tween::On(object, secondsEachWay)
        .LocalScale(endValue)
        .Eased(Ease::InOutSine)
        .Loops(2, LoopMode::BackAndForth)
        .OnComplete(std::move(onComplete));
}
