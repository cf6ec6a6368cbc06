#pragma once

#include "engine/animation/Clip.h"
#include "engine/types/TypeInfo.h"
#include "engine/world/Component.h"
#include "engine/world/Tintable.h"

/// The property of a live object that a track's target names.
class AnimatedProperty {
public:
    /// Throws when there is no such object, component or field.
    AnimatedProperty(SceneObject& root, TrackTarget target);

    const TrackTarget& Target() const { return target; }
    bool Exists() const { return object && (component || target.component.empty()); }

    Vec4 Get() const;
    void Set(Vec4 value);
    void SetDiscrete(const Json& value);
    /// What it was before any clip drove it.
    Vec4 Rest() const { return rest; }
    const Json& RestDiscrete() const { return restDiscrete; }

private:
    void FindComponent();
    void SetOffset(Vec3 value);
    Vec4 GetField() const;
    void SetField(Vec4 value);
    Json GetDiscrete() const;

    TrackTarget target;
    Ref<SceneObject> object;
    Ref<Tintable> tinted;
    Ref<Component> component;
    FieldAddress field;
    Vec3 offset{0};
    Vec4 rest{0};
    Json restDiscrete;
};
