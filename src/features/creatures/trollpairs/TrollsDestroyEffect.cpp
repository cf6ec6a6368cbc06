/*
 * Plays the roll of the united couple: each troll gets the trigger of the direction and is hung on
 * the pivot chosen for it.
 */
#include "features/creatures/trollpairs/TrollsDestroyEffect.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

REGISTER_TYPE(TrollsDestroyEffect, Component);

void TrollsDestroyEffect::Describe(TypeBuilder<TrollsDestroyEffect>& type) {
    type.Field("trollsAnimators", &TrollsDestroyEffect::trollsAnimators).Field("pivots", &TrollsDestroyEffect::pivots);
}

void TrollsDestroyEffect::Roll(std::string_view trigger, PivotSelector first, PivotSelector second) {
    const std::array<PivotSelector, 2> pivotOf{first, second};
    // Stops at the shorter of the two lists, so a third animator would be left alone.
    for (std::size_t index = 0; index < trollsAnimators.size() && index < pivotOf.size(); ++index) {
        Animator& troll = *trollsAnimators[index];
        troll.SetTrigger(trigger);
        // For a left roll the first troll takes pivot 1 and the second pivot 3; at() throws if the
        // list is too short.
        const Ref<SceneObject>& pivot = pivots.at(static_cast<std::size_t>(pivotOf[index]));
        troll.Object().SetParent(pivot, Keep::LocalPose);
        troll.Object().SetLocalPosition(Vec3(0));
    }
}
