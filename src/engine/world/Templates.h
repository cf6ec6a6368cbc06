#pragma once

#include <optional>
#include <string_view>

#include "engine/types/Reader.h"
#include "engine/world/Component.h"

/// Where a copy is put before it wakes. Without a position or rotation it keeps its original's local one.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vec3> position;  // in world space
    std::optional<Quat> rotation;  // in world space
};

/// Templates are trees of objects that are read from JSON, never wake, and exist to be copied (docs/content.md).
class Templates {
public:
    static constexpr std::string_view templateKind = "template";
    static constexpr std::string_view sceneKind = "scene";

    /// Logs one error and answers nothing if the template is missing or malformed.
    static Ref<SceneObject> Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// A scene's objects, asleep under one holder.
    static Ref<SceneObject> LoadScene(std::string_view name);

    static Ref<SceneObject> Copy(const SceneObject& original, const Placement& placement);
    /// The counterpart, in a copy of its object, of one component.
    static Ref<Component> Copy(const Component& original, const Placement& placement);

    /// Finds what a reference in JSON names, seen from `self` in the file whose root is `root`. Throws if nothing.
    static Ref<Tracked> ResolveReference(std::string_view reference, SceneObject* root, SceneObject* self,
                                         const std::function<bool(Tracked&)>& accepts, const std::type_info& wanted);

private:
    static Ref<SceneObject> Require(std::string_view kind, std::string_view name);
    static Ref<SceneObject> LoadOrLog(std::string_view kind, std::string_view name);
    static SceneObject& CopyAsleep(const SceneObject& original, const Placement& placement);
};

/// Copies a template or a live object with all below it. The copy wakes before this returns, as "Name(Clone)".
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return Templates::Copy(*original, placement).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent) {
    return Instantiate(original, Placement{.parent = parent});
}

/// By the template's name; answers nothing, with an error logged, if it cannot be loaded.
Ref<SceneObject> Instantiate(std::string_view templateName, const Ref<SceneObject>& parent = nullptr);
