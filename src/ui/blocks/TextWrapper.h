#pragma once

#include "engine/world/Component.h"

/// How blocks reach a text that stands in the world, which they hold only as the handle that `GetTextComponent` gives.
class TextWrapper : public Tracked {
public:
    static Ref<TextWrapper> Instance();

    virtual Ref<Component> GetTextComponent(const SceneObject& object);
    virtual std::string GetText(const Ref<Component>& component);
    virtual void SetText(const Ref<Component>& component, std::string text);
};
