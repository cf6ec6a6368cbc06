/*
 * Works out the opacity and interactivity of an object by recursing through its parents.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/types/TypeBuilder.h"
#include "engine/widgets/Widget.h"

REGISTER_TYPE(CanvasGroup, Component);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksTouches", &CanvasGroup::blocksTouches);
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    const CanvasGroup* group = EnabledComponent<CanvasGroup>(object);
    // Alphas multiply on the way up: 0.5 here and 0.5 on the parent leave 0.25. Each is clamped
    // first, so a value above 1 cannot undo another group's fade.
    return (group ? Clamp01(group->alpha) : 1) * (object.Parent() ? AlphaOf(*object.Parent()) : 1);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const CanvasGroup* group = EnabledComponent<CanvasGroup>(object);
    return (!group || group->interactable) && (!object.Parent() || AllowsInteraction(*object.Parent()));
}
