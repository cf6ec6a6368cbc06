#pragma once

#include "engine/base/Color.h"
#include "engine/world/Component.h"

/// How blocks reach what draws an object (a sprite, a mesh, a text), which they hold only as the handle that
/// `GetRenderComponent` gives.
class RenderWrapper : public Tracked {
public:
    static Ref<RenderWrapper> Instance();

    /// The first component of the object that is drawn in a colour of its own.
    virtual Ref<Component> GetRenderComponent(const SceneObject& object);
    virtual void ChangeColor(const Ref<Component>& renderer, Color color);
    virtual Color GetColor(const Ref<Component>& renderer);
    /// The other channels stay.
    virtual void ChangeAlpha(const Ref<Component>& renderer, float alpha);
    virtual float GetAlpha(const Ref<Component>& renderer);
    /// Shows or hides it.
    virtual void SetEnabled(const Ref<Component>& renderer, bool enabled);
};
