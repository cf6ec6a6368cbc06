#pragma once

#include "engine/world/Component.h"
#include "engine/world/Tintable.h"

/// Fades, locks or lets touches through a whole branch of widgets.
class CanvasGroup : public Component, public Tintable {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// What the groups on an object and above it leave of its opacity.
    static float AlphaOf(const SceneObject& object);
    /// False when a group on the object or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    Color Tint() const override { return Colors::white.WithAlpha(alpha); }
    void SetTint(Color tint) override { alpha = tint.a; }

    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};
