/*
 * Finds or makes one component for each class T and remembers it in a registry held by the world
 * state. Instance fills the registry on first use, and OnDestroy empties it, so a later call
 * searches again. OnAppQuit shuts this off, and from then on Instance returns null.
 */
#pragma once

#include "engine/Engine.h"

namespace Ombrel::Core::Utils {

/// A single component that is found in the scenes, or made from the template "Singleton/Name" or from nothing.
template <class T>
class Singleton : public Component {
public:
    /// Empty once the game is quitting. Throws when the scenes hold more than one.
    static Ref<T> Instance() {
        Registry& registry = WorldState<Registry>();
        if (registry.disallowToCreate) {
            Log::Info(
                "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - returning "
                "null.",
                NameOfType(typeid(T)));
            return nullptr;
        }
        if (!registry.instance) {
            const std::vector<Ref<T>> found = FindComponents<T>();
            // Stored before the count is checked, so only the call that searches can throw; later
            // ones return the first component found.
            registry.instance = found.empty() ? Create() : found.front();
            if (found.size() > 1) {
                throw std::logic_error(
                    "[Singleton] Something went really wrong - there should never be more than 1 singleton! Reopenning "
                    "the scene might fix it.");
            }
        }
        return registry.instance;
    }

    static bool IsInstanceValid() {
        const Registry& registry = WorldState<Registry>();
        // Looks without creating and without registering: what it finds enters the registry at the
        // next Instance call.
        return !registry.disallowToCreate && (registry.instance || FindComponent<T>());
    }

    void OnDestroy() override { WorldState<Registry>().instance = nullptr; }
    void OnAppQuit() override { WorldState<Registry>().disallowToCreate = true; }

private:
    struct Registry {
        Ref<T> instance;
        bool disallowToCreate = false;
    };

    // For a class named Shop this tries the template "Singleton/Shop", and failing that adds the
    // component to a new object named Shop.
    static Ref<T> Create() {
        const std::string& name = TypeOf<T>().Name();
        const std::string templateName = "Singleton/" + name;
        if (!Templates::Exists(templateName)) {
            return SceneObject::Create(name)->AddComponent<T>();
        }
        const Ref<SceneObject> object = Instantiate(templateName);
        object->SetName(name);
        // The template must bring its own T, since none is added here.
        return object->GetComponent<T>();
    }
};

template <class T>
class PersistentSingleton : public Singleton<T> {};

}  // namespace Ombrel::Core::Utils
