#pragma once

#include "engine/Engine.h"

namespace Quarvel::Core::Extensions::ComponentExtensions {

/// The described fields of a component's own class and, when `recursive`, those of its bases after them.
std::vector<FieldAddress> GetFieldInfos(Component& component, bool recursive);

/// Adds a component of the original's class, and once that has woken gives it the original's described fields.
Ref<Component> CopyComponentTo(Component& original, const Ref<SceneObject>& destination);

template <std::derived_from<Component> T>
Ref<T> CopyComponentTo(T& original, const Ref<SceneObject>& destination) {
    return CopyComponentTo(static_cast<Component&>(original), destination).template As<T>();
}

template <std::derived_from<Component> T>
std::vector<Ref<T>> CopyComponentToMultiple(T& original, std::span<const Ref<SceneObject>> destinations) {
    std::vector<Ref<T>> copies;
    for (const Ref<SceneObject>& destination : destinations) {
        copies.push_back(CopyComponentTo(original, destination));
    }
    return copies;
}

}  // namespace Quarvel::Core::Extensions::ComponentExtensions
