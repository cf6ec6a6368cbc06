/*
 * Binds one track target to a live object, and reads and writes it as a `Vec4`, or as JSON for
 * values that cannot be blended. The constructor finds the object and its tint or its component's
 * field once, throws if one is missing, and then records the rest values. `Get` and `Set` choose
 * by channel and use those references without checking them again, so the target must still exist
 * when they are called.
 */
#include "engine/animation/AnimatedProperty.h"

#include <fmt/core.h>

#include "engine/types/Codec.h"

namespace {

using AnimatedPropertyChannel = TrackTarget::Channel;

Vec4 AnimatedPropertyToVector(Color color) { return {color.r, color.g, color.b, color.a}; }
Color ToColor(Vec4 vector) { return {vector.x, vector.y, vector.z, vector.w}; }

/// Angles near zero, so that a blend does not go the long way round.
Vec3 SignedAngles(Vec3 degrees) {
    // 350 degrees becomes -10, so a blend to 10 passes through 0 in 20 degrees rather than 340.
    return {DeltaAngle(0, degrees.x), DeltaAngle(0, degrees.y), DeltaAngle(0, degrees.z)};
}

// Null unless the field has exactly this type, which lets callers try one type after another.
template <class T>
T* As(const FieldAddress& field) {
    return field.type == &valueTypeOf<T> ? static_cast<T*>(field.address) : nullptr;
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject& root, TrackTarget driven) : target(std::move(driven)) {
    object = target.path.empty() ? Ref(root) : root.FindChild(target.path);
    if (!object) throw std::runtime_error(fmt::format("there is no child \"{}\"", target.path));
    if (target.channel == AnimatedPropertyChannel::Color || target.channel == AnimatedPropertyChannel::Alpha) {
        tinted = object->GetComponent<Tintable>();
        if (!tinted) throw std::runtime_error(fmt::format("{} has no colour", object->Path()));
    }
    if (!target.component.empty()) FindComponent();
    // This has to come last, since `Get` follows the references found above. The rest value of an
    // offset is zero, wherever the object stands.
    rest = Get();
    restDiscrete = GetDiscrete();
}

void AnimatedProperty::FindComponent() {
    const TypeInfo& type = *TypeInfo::Find(target.component);
    for (Component* candidate : object->ComponentsView()) {
        // The first match is kept, and a derived type counts as a match.
        if (!component && candidate->Type().IsA(type)) component = candidate;
    }
    if (component) field = component->FindField(target.field);
    if (!field)
        throw std::runtime_error(fmt::format("{} has no {}.{}", object->Path(), target.component, target.field));
}

Vec4 AnimatedProperty::Get() const {
    switch (target.channel) {
        case AnimatedPropertyChannel::Position: return {object->LocalPosition(), 0};
        case AnimatedPropertyChannel::Offset: return {offset, 0};
        case AnimatedPropertyChannel::Rotation: return {SignedAngles(object->LocalEulerAngles()), 0};
        case AnimatedPropertyChannel::Scale: return {object->LocalScale(), 0};
        case AnimatedPropertyChannel::Color: return AnimatedPropertyToVector(tinted->Tint());
        // A single number fills all four coordinates, as it does for a float or int field.
        case AnimatedPropertyChannel::Alpha: return Vec4(tinted->Alpha());
        case AnimatedPropertyChannel::Field: return GetField();
        case AnimatedPropertyChannel::Active:
        case AnimatedPropertyChannel::Enabled: break;
    }
    return Vec4(0);
}

void AnimatedProperty::Set(Vec4 value) {
    // A track of one axis keeps the others as they are now: with axis 1, a value of (5, 5, 5, 5)
    // on a position of (1, 2, 3) writes (1, 5, 3). The number is taken from that axis's own
    // coordinate, not from x.
    if (target.axis >= 0) {
        const float coordinate = value[target.axis];
        value = Get();
        value[target.axis] = coordinate;
    }
    switch (target.channel) {
        case AnimatedPropertyChannel::Position: return object->SetLocalPosition(value);
        case AnimatedPropertyChannel::Offset: return SetOffset(value);
        case AnimatedPropertyChannel::Rotation: return object->SetLocalEulerAngles(value);
        case AnimatedPropertyChannel::Scale: return object->SetLocalScale(value);
        case AnimatedPropertyChannel::Color: return tinted->SetTint(ToColor(value));
        case AnimatedPropertyChannel::Alpha: return tinted->SetAlpha(value.x);
        case AnimatedPropertyChannel::Field: return SetField(value);
        case AnimatedPropertyChannel::Active:
        case AnimatedPropertyChannel::Enabled: return;
    }
}

void AnimatedProperty::SetDiscrete(const Json& value) {
    // An unchanged value stops here, so the component is not notified for it.
    if (value == GetDiscrete()) return;
    if (target.channel == AnimatedPropertyChannel::Active) return object->SetActive(value.AsBool());
    if (target.channel == AnimatedPropertyChannel::Enabled) return component->SetEnabled(value.AsBool());
    Reader reader(component->DebugName());
    field.type->read(field.address, value, reader);
    component->OnFieldsChanged();
}

/// Only the change is applied, so that others may move the object meanwhile.
void AnimatedProperty::SetOffset(Vec3 value) {
    // At x = 10 with an offset of 2, a new offset of 5 gives 10 - 2 + 5 = 13. If other code has
    // since moved the object to 20, the result is 23.
    object->SetLocalPosition(object->LocalPosition() - offset + value);
    offset = value;
}

Vec4 AnimatedProperty::GetField() const {
    if (const auto* number = As<float>(field)) return Vec4(*number);
    if (const auto* number = As<int>(field)) return Vec4(static_cast<float>(*number));
    if (const auto* vector = As<Vec2>(field)) return {*vector, 0, 0};
    if (const auto* vector = As<Vec3>(field)) return {*vector, 0};
    if (const auto* vector = As<Vec4>(field)) return *vector;
    if (const auto* color = As<Color>(field)) return AnimatedPropertyToVector(*color);
    // Types without a numeric form read as zero; their value is available through `GetDiscrete`.
    return Vec4(0);
}

void AnimatedProperty::SetField(Vec4 value) {
    if (auto* real = As<float>(field)) {
        *real = value.x;
    } else if (auto* whole = As<int>(field)) {
        *whole = RoundToInt(value.x);
    } else if (auto* pair = As<Vec2>(field)) {
        *pair = value;
    } else if (auto* triple = As<Vec3>(field)) {
        *triple = value;
    } else if (auto* quadruple = As<Vec4>(field)) {
        *quadruple = value;
    } else if (auto* color = As<Color>(field)) {
        *color = ToColor(value);
    } else {
        // `SetDiscrete` calls `OnFieldsChanged` itself, and only for a change, so this returns
        // before the call below.
        return SetDiscrete(value.x);
    }
    component->OnFieldsChanged();
}

Json AnimatedProperty::GetDiscrete() const {
    if (target.channel == AnimatedPropertyChannel::Active) return object->IsActiveSelf();
    return field ? field.type->write(field.address) : Json();
}
