/*
 * Lists a component's described fields and copies them to a new component on another object, both
 * working from the component's runtime type.
 */
#include "core/extensions/ComponentExtensions.h"

namespace Quarvel::Core::Extensions::ComponentExtensions {

std::vector<FieldAddress> GetFieldInfos(Component& component, bool recursive) {
    // The cast yields the start of the complete object, which need not be where its Component part
    // lies.
    void* address = dynamic_cast<void*>(&component);
    std::vector<FieldAddress> fields = component.Type().Fields(address);
    const TypeInfo* base = component.Type().Base();
    // A field counts as own when the base type has none of that name; the stable partition then
    // moves own fields to the front without reordering either group.
    const auto isOwn = [&](const FieldAddress& field) { return !base || !base->FindField(address, field.name); };
    const auto firstInherited = std::stable_partition(fields.begin(), fields.end(), isOwn);
    if (!recursive) {
        fields.erase(firstInherited, fields.end());
    }
    return fields;
}

Ref<Component> CopyComponentTo(Component& original, const Ref<SceneObject>& destination) {
    if (!destination) {
        return nullptr;
    }
    const Ref<Component> copy = destination->AddComponent(original.Type());
    // Through its setter first, so that the copy's hooks learn of it.
    copy->SetEnabled(original.IsEnabled());
    original.Type().Copy(dynamic_cast<void*>(&*copy), dynamic_cast<void*>(&original), Remap());
    // Comes last so that the hook sees the copied values.
    copy->OnFieldsChanged();
    return copy;
}

}  // namespace Quarvel::Core::Extensions::ComponentExtensions
