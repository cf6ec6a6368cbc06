/*
 * Copies the configured order to the renderer on enabling only, so a later change waits for the
 * next enabling; without a renderer nothing happens.
 */
#include "core/visual/effects/SortingOrderControl.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(SortingOrderControl, Component);

void SortingOrderControl::Describe(TypeBuilder<SortingOrderControl>& type) {
    type.Field("sortingOrder", &SortingOrderControl::sortingOrder);
}

void SortingOrderControl::OnEnable() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) renderer->sortingOrder = sortingOrder;
}
