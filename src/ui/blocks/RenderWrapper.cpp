/*
 * Forwards colour, alpha and visibility changes to a component held as a plain handle. Each colour
 * call casts the handle to Tintable first, so a null or untintable one is ignored or answered with
 * a default.
 */
#include "ui/blocks/RenderWrapper.h"

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "engine/world/Tintable.h"

namespace {

Tintable* TintOf(const Ref<Component>& renderer) {
    return renderer ? dynamic_cast<Tintable*>(renderer.Get()) : nullptr;
}

}  // namespace

Ref<RenderWrapper> RenderWrapper::Instance() { return WorldState<RenderWrapper>(); }

Ref<Component> RenderWrapper::GetRenderComponent(const SceneObject& object) {
    for (const Ref<Drawable>& drawable : object.GetComponents<Drawable>()) {
        if (drawable.Is<Tintable>()) return drawable;
    }
    return nullptr;
}

void RenderWrapper::ChangeColor(const Ref<Component>& renderer, Color color) {
    if (Tintable* tint = TintOf(renderer)) tint->SetTint(color);
}

Color RenderWrapper::GetColor(const Ref<Component>& renderer) {
    const Tintable* tint = TintOf(renderer);
    // White stands in for a missing tint, while GetAlpha falls back to 0.
    return tint ? tint->Tint() : Colors::white;
}

void RenderWrapper::ChangeAlpha(const Ref<Component>& renderer, float alpha) {
    if (Tintable* tint = TintOf(renderer)) tint->SetAlpha(alpha);
}

float RenderWrapper::GetAlpha(const Ref<Component>& renderer) {
    const Tintable* tint = TintOf(renderer);
    return tint ? tint->Alpha() : 0;
}

void RenderWrapper::SetEnabled(const Ref<Component>& renderer, bool enabled) {
    // Needs no Tintable, so it works on whichever component the handle holds.
    if (renderer) renderer->SetEnabled(enabled);
}
